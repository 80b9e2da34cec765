#include "ui/analysis/basins_sentence.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "ui/files/text_lines.h"

namespace ham {
namespace {

// The state a recall ended in: "stored pair 2", "the complement of pair 2",
// else a spurious state with the article given ("one" for a state several
// pairs end in, "a" for one pair's).
std::string endState(const TraceVerdict& verdict, const std::string& article) {
  switch (verdict.kind) {
    case VerdictKind::Stored:
      return "stored pair " + std::to_string(verdict.pair);
    case VerdictKind::Complement:
      return "the complement of pair " + std::to_string(verdict.pair);
    case VerdictKind::Spurious:
      break;
  }
  return article + " spurious state";
}

// How many of the pairs recall themselves without flips.
std::string recallClause(std::size_t pairs, std::size_t recalled) {
  if (recalled == 0) {
    return pairs == 1 ? "The pair does not recall itself even without flips"
                      : "No pair recalls itself even without flips";
  }
  if (recalled < pairs) {
    return std::to_string(recalled) + " of " + counted(pairs, "pair") +
           (recalled == 1 ? " recalls itself" : " recall themselves") + " without flips";
  }
  if (pairs == 1) return "The pair recalls itself without flips";
  return (pairs == 2 ? std::string("Both pairs") : "All " + std::to_string(pairs) + " pairs") +
         " recall themselves without flips";
}

// How many flipped elements the pairs that recall themselves stand, from
// their least and largest radius, when flips up to lastR were tried.
std::string holdPhrase(std::int32_t least, std::int32_t most, std::int32_t lastR) {
  if (lastR == 0) return "";
  if (most == 0) return ", but not always with 1 element flipped";
  const std::string upTo = "with up to " + counted(static_cast<std::size_t>(least), "element") + " flipped";
  if (least == most) {
    return " and " + upTo + (most == lastR ? ", the most tried" : ", not always with " + std::to_string(most + 1));
  }
  if (least == 0) return ", some also with up to " + counted(static_cast<std::size_t>(most), "element") + " flipped";
  return " and " + upTo + ", some with up to " + std::to_string(most);
}

// Where the pairs that do not recall themselves (indexes failing, at least
// one) end: the largest group of them that settles on one state, those that
// do not settle, and the rest when no state is shared.
std::string endClause(const Basins& basins, const std::vector<std::size_t>& failing) {
  const std::size_t count = failing.size();
  const bool othersRecall = count < basins.radius.size();
  const auto name = [&](std::size_t k) {
    return basins.radius.size() == 1 ? std::string("it") : "pair " + std::to_string(k + 1);
  };
  const auto ofThem = [&](std::size_t n) {
    const std::string whole = othersRecall ? "the other " + std::to_string(count) : std::to_string(count);
    if (n < count) return std::to_string(n) + " of " + whole;
    return othersRecall ? whole : count == 2 ? std::string("both") : "all " + whole;
  };

  // The pairs whose recall settles on one state, by the first pair of all
  // that ends there: how many, and the first of them (an index).
  struct Group {
    std::size_t size = 0;
    std::size_t first = 0;
  };
  std::map<std::int32_t, Group> groups;
  std::vector<std::size_t> unsettled;
  for (std::size_t k : failing) {
    const UnflippedEnd& end = basins.unflipped[k];
    if (end.verdict.end != TraceEnd::Fixed) {
      unsettled.push_back(k);
      continue;
    }
    ++groups.try_emplace(end.sameAs, Group{0, k}).first->second.size;
  }
  Group largest;
  for (const auto& [sameAs, group] : groups) {
    if (group.size > largest.size) largest = group;
  }

  std::vector<std::string> parts;
  if (largest.size >= 2) {
    parts.push_back(ofThem(largest.size) + " settle on " + endState(basins.unflipped[largest.first].verdict, "one"));
  }
  if (unsettled.size() == 1) {
    parts.push_back(name(unsettled.front()) + " does not settle");
  } else if (unsettled.size() == count && !othersRecall) {
    parts.push_back("none of them settles");
  } else if (!unsettled.empty()) {
    parts.push_back(ofThem(unsettled.size()) + " do not settle");
  }
  if (largest.size < 2) {
    const std::size_t settled = count - unsettled.size();
    if (settled == 1) {
      const std::size_t k = groups.begin()->second.first;
      parts.push_back(name(k) + " settles on " + endState(basins.unflipped[k].verdict, "a"));
    } else if (settled > 1) {
      parts.push_back(!unsettled.empty() ? std::string("the rest settle on different states")
                      : othersRecall     ? "the other " + std::to_string(count) + " settle on different states"
                                         : "each settles on a different state");
    }
  }
  std::string clause;
  for (const std::string& part : parts) clause += (clause.empty() ? "" : ", ") + part;
  return clause;
}

}  // namespace

std::string basinsSentence(const Basins& basins) {
  std::vector<std::size_t> failing;
  std::int32_t least = 0;
  std::int32_t most = 0;
  bool anyRecalled = false;
  for (std::size_t k = 0; k < basins.radius.size(); ++k) {
    const std::int32_t radius = basins.radius[k];
    if (radius < 0) {
      failing.push_back(k);
      continue;
    }
    least = anyRecalled ? std::min(least, radius) : radius;
    most = std::max(most, radius);
    anyRecalled = true;
  }
  std::string sentence = recallClause(basins.radius.size(), basins.radius.size() - failing.size());
  if (anyRecalled) sentence += holdPhrase(least, most, basins.rows.back().flips);
  if (!failing.empty()) sentence += "; " + endClause(basins, failing);
  return sentence;
}

}  // namespace ham
