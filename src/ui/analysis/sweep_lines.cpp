/*
 * Writes a sweep's work and results as single lines of words and reads them back. Writer and
 * Reader offer the same value and list calls, so each field function, a template over Io, serves
 * both directions, and the order of its calls is the format. Words carry no names, so a reader
 * must ask for them in exactly the order they were written. Reader does not raise at a bad word
 * but remembers the failure; the two functions that read a line check the tag and finished() once
 * at the end and raise CommandError there.
 */
#include "ui/analysis/sweep_lines.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <concepts>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "engine/state/setup_values.h"
#include "output/errors.h"

namespace ham {
namespace {

constexpr std::string_view kWorkTag = "sweep";
// The blank at the end belongs to the tag: it parts the word from the text, which
// readSweepResultLine takes from right behind it.
constexpr std::string_view kFaultTag = "fault ";

// Values as blank-separated words: integers in decimal, flags as 0 or 1,
// reals as the 16 hexadecimal digits of their bits, a missing value as "-",
// a list as its length and then its items, and in an array of cells a run of
// K zeros (K > 1) as "zK".
class Writer {
 public:
  // The blank goes in front of each word but the first, so a line neither starts nor ends with
  // one, and Reader can split at single blanks.
  void word(std::string_view word) {
    if (!text_.empty()) text_ += ' ';
    text_ += word;
  }
  // bool is an integral type too, so flags come through here and to_string writes them as 0 or 1.
  template <std::integral T>
  void value(T number) {
    word(std::to_string(number));
  }
  void value(double real) {
    // Room for 16 digits and the closing NUL. The bits keep what decimal text could lose, such as
    // the sign of -0.0; 1.0 becomes 3ff0000000000000, and the padding with zeros gives Reader the
    // fixed width it insists on.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(real)));
    word(hex);
  }
  template <class T>
  void value(const std::optional<T>& maybe) {
    if (maybe) {
      value(*maybe);
    } else {
      word("-");
    }
  }
  // The cells 5 0 0 0 7 0 become "5 z3 7 0": a lone zero is written plainly, because Reader
  // refuses a run shorter than 2. No length is written, so the reading side must pass a span of
  // the same size.
  void value(std::span<const std::int32_t> cells) {
    for (std::size_t i = 0; i < cells.size();) {
      std::size_t zeros = 0;
      while (i + zeros < cells.size() && cells[i + zeros] == 0) ++zeros;
      if (zeros > 1) {
        std::string run = std::to_string(zeros);
        run.insert(0, 1, 'z');  // not "z" + ...: GCC 12 sees a false overlap there
        word(run);
        i += zeros;
      } else {
        value(cells[i++]);
      }
    }
  }
  void value(const std::vector<std::int32_t>& cells) {
    value(cells.size());
    value(std::span<const std::int32_t>(cells));
  }
  template <class T, class Each>
  void list(const std::vector<T>& items, Each each) {
    value(items.size());
    for (const T& item : items) each(*this, item);
  }

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Reads what Writer writes; the first word that does not fit makes it fail,
// and a failed reader reads only zeros and empty lists.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  std::string_view word() {
    if (failed_ || rest_.empty()) {
      failed_ = true;
      return {};
    }
    const std::size_t blank = rest_.find(' ');
    const std::string_view word = rest_.substr(0, blank);
    rest_ = blank == std::string_view::npos ? std::string_view() : rest_.substr(blank + 1);
    return word;
  }
  template <std::integral T>
  void value(T& number) {
    read(word(), number);
  }
  void value(double& real) { read(word(), real); }
  template <class T>
  void value(std::optional<T>& maybe) {
    const std::string_view text = word();
    // The whole word is compared, so a negative number, which also begins with "-", still goes to
    // read.
    if (text == "-") {
      maybe.reset();
    } else {
      // emplace makes a zero value first and hands read a reference to it, so the optional is
      // filled in place.
      read(text, maybe.emplace());
    }
  }
  void value(std::span<std::int32_t> cells) {
    for (std::size_t i = 0; i < cells.size();) {
      const std::string_view text = word();
      std::size_t zeros = 0;
      if (text.starts_with('z')) {
        read(text.substr(1), zeros);
        // Stops a run that would go past the end of cells before fill_n writes it. The subtraction
        // cannot wrap, as i is below the size inside the loop.
        if (zeros < 2 || zeros > cells.size() - i) failed_ = true;
      }
      if (failed_) return;
      if (zeros > 0) {
        std::fill_n(cells.begin() + static_cast<std::ptrdiff_t>(i), zeros, 0);
        i += zeros;
      } else {
        read(text, cells[i++]);
      }
    }
  }
  void value(std::vector<std::int32_t>& cells) {
    cells.assign(length(), 0);
    value(std::span<std::int32_t>(cells));
  }
  template <class T, class Each>
  void list(std::vector<T>& items, Each each) {
    items.assign(length(), T{});
    for (T& item : items) each(*this, item);
  }

  // True when every word has been read and each fitted.
  bool finished() const { return !failed_ && rest_.empty(); }

 private:
  template <std::integral T>
  void read(std::string_view text, T& number, int base = 10) {
    // from_chars stops quietly at the first character that does not fit, so the end is checked
    // too: "12x" would otherwise read as 12. A number too large for T comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) failed_ = true;
  }
  // from_chars does not take a bool, so flags go through an int. Being no template, this overload
  // is preferred for bool; a 2 fails instead of counting as true.
  void read(std::string_view text, bool& flag) {
    int number = 0;
    read(text, number);
    if (number != 0 && number != 1) failed_ = true;
    flag = number == 1;
  }
  void read(std::string_view text, double& real) {
    std::uint64_t bits = 0;
    read(text, bits, 16);
    // Fewer digits would still convert, but to other bits than were written, as when a line is cut
    // short.
    if (text.size() != 16) failed_ = true;
    real = std::bit_cast<double>(bits);
  }
  // A list's length: each item takes at least one character of the rest.
  std::size_t length() {
    std::size_t items = 0;
    value(items);
    if (items > rest_.size()) failed_ = true;
    return failed_ ? 0 : items;
  }

  std::string_view rest_;
  bool failed_ = false;
};

// The setup file's nine values of a record, in the file's order.
template <class Io, class Values>
void setupValueFields(Io& io, Values& values) {
  // The order comes from forEachSetupValue, so a change there changes writing and reading alike.
  forEachSetupValue(values, [&io](int, auto& value) { io.value(value); });
}

// Every value of the engine but its pointers, one field list for both ways.
template <class Io, class Values>
void engineFields(Io& io, Values& values) {
  // Values is const when writing and not when reading. A field added, dropped or moved here alters
  // the line for both sides, so sender and worker must be built with the same list.
  io.value(values.vecA);
  io.value(values.vecB);
  io.value(values.netB);
  io.value(values.outB);
  io.value(values.matW);
  io.value(values.matDelta);
  io.value(values.matSum);
  setupValueFields(io, values);
  io.value(values.sampleNo);
  io.value(values.patternCount);
  io.value(values.presentationNo);
  io.value(values.lastResult);
  io.value(values.allCorrect);
  io.value(values.prevBec);
  io.value(values.trainedOption);
  io.value(values.berSum);
  io.value(values.r2Value);
  io.value(values.correctCount);
  io.value(values.matrixLoaded);
  io.value(values.stopRequested);
  io.value(values.stopAfter);
  io.value(values.presentationBitErrors);
}

template <class Io, class Setup>
void setupFields(Io& io, Setup& setup) {
  setupValueFields(io, setup);
  io.value(setup.weights);
}

// An unset value travels as "-", which keeps the five places fixed: a setting that names just
// option 2 becomes "- - 2 - -". The fields as typed are not sent.
template <class Io, class Setting>
void settingFields(Io& io, Setting& setting) {
  io.value(setting.beta);
  io.value(setting.limit);
  io.value(setting.option);
  io.value(setting.unity);
  io.value(setting.maxPresentations);
}

template <class Io, class Pair>
void pairFields(Io& io, Pair& pair) {
  io.value(pair.a);
  io.value(pair.b);
}

// The fault is not in this list, since a failed run is sent as the other kind of line.
template <class Io, class Result>
void resultFields(Io& io, Result& result) {
  io.value(result.training.converged);
  io.value(result.training.presentations);
  io.value(result.training.r2);
  io.value(result.training.bitErrors);
  io.value(result.seconds);
}

}  // namespace

std::string sweepWorkLine(const EngineValues& values, const RunSetup& base, const SweepGrid& grid,
                          const PairList& pairs) {
  Writer line;
  line.word(kWorkTag);
  engineFields(line, values);
  setupFields(line, base);
  line.list(grid.settings, [](Writer& io, const SweepSetting& setting) { settingFields(io, setting); });
  line.list(pairs, [](Writer& io, const PairValues& pair) { pairFields(io, pair); });
  return line.text();
}

// The calls mirror sweepWorkLine step for step. The tag is taken first but judged last, together
// with finished(), which also refuses words left over at the end.
void readSweepWorkLine(const std::string& line, EngineValues& values, SweepWork& work) {
  Reader reader(line);
  const bool tagged = reader.word() == kWorkTag;
  engineFields(reader, values);
  setupFields(reader, work.base);
  reader.list(work.settings, [](Reader& io, SweepSetting& setting) { settingFields(io, setting); });
  reader.list(work.pairs, [](Reader& io, PairValues& pair) { pairFields(io, pair); });
  if (!tagged || !reader.finished()) throw CommandError("a sweep's work line cannot be read");
}

std::string sweepResultLine(const SweepResult& result) {
  // A fault replaces the whole result: training and seconds are not sent with it.
  if (!result.fault.empty()) return std::string(kFaultTag) + result.fault;
  Writer line;
  line.word("ok");
  resultFields(line, result);
  return line.text();
}

SweepResult readSweepResultLine(const std::string& line) {
  SweepResult result;
  // Looked for before any splitting, because the fault's text holds blanks of its own and must
  // come back whole.
  if (line.starts_with(kFaultTag)) {
    result.fault = line.substr(kFaultTag.size());
    return result;
  }
  Reader reader(line);
  const bool tagged = reader.word() == "ok";
  resultFields(reader, result);
  if (!tagged || !reader.finished()) throw CommandError("a worker sent a result that cannot be read");
  return result;
}

}  // namespace ham
