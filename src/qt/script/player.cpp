/*
 * Plays a script against the live window, through an adapter that turns the script runner's
 * requests into clicks on the window's form and reads of its controls. start() queues the first
 * playNext(), which runs one line and queues itself again until next_ reaches the end of the
 * lines. playScript() joins the parts: it makes the player, ties its exit code to the end of the
 * process, shows the window and starts.
 */
#include "qt/script/player.h"

#include <QStatusBar>
#include <QTimer>
#include <fstream>

#include "qt/pairs/bitmap_panel.h"
#include "qt/window/process_end.h"
#include "ui/script/script.h"

namespace ham::qt {

void WindowScriptTarget::click(const ham::WindowCommand& button, const std::optional<std::string>& dialogAnswer) {
  window_.form().clickAnswered(button.button, dialogAnswer);
}

void WindowScriptTarget::showRecall(const ham::PatternElements& a, const ham::PatternElements& recalled) {
  if (auto* panel = window_.findChild<BitmapPanel*>()) panel->showRecall(a, recalled);
}

ham::WindowReadout WindowScriptTarget::readout() const {
  const WindowControls& c = window_.form().controls();
  return {c.edit1->text().toLatin1().toStdString(), c.edit2->text().toLatin1().toStdString(),
          c.progressBar1->value()};
}

ScriptPlayer::ScriptPlayer(AppWindow& window, std::vector<std::string> lines, int paceMs)
    : QObject(&window), window_(window), target_(window), lines_(std::move(lines)), paceMs_(paceMs) {}

void ScriptPlayer::start() { QTimer::singleShot(0, this, &ScriptPlayer::playNext); }

void ScriptPlayer::playNext() {
  if (finished()) return;
  const std::size_t index = next_++;
  ham::Runner runner{target_, status_};
  const ham::Status ran = ham::runScriptLine(lines_[index], runner);
  target_.out().flush();
  if (!ran.ok()) {
    const std::string message = ham::scriptLineProblem("morv100gDemo", static_cast<int>(index) + 1, ran.message());
    ham::writeStderrLine(target_.out(), message);
    window_.showStatus(QString::fromStdString(message));
    // Moving to the end makes finished() true, so the block below closes the play and no later
    // line runs.
    next_ = lines_.size();
    stoppedAtLine_ = true;
  }
  if (finished()) {
    showEnd();
    emit done();
    return;
  }
  QTimer::singleShot(paceMs_, this, &ScriptPlayer::playNext);
}

void ScriptPlayer::showEnd() {
  QString said = window_.statusBar()->currentMessage();
  if (said.isEmpty()) said = window_.runSentence();
  const QString end = (stoppedAtLine_ ? tr("The script stopped there") : tr("The script has finished")) +
                      tr("; closing the window ends the program with status %1.").arg(exitCode());
  window_.showStatus(said.isEmpty() ? end : said + QStringLiteral(" \u00b7 ") + end);
}

void playScript(AppWindow& window, std::vector<std::string> lines, int paceMs) {
  auto* player = new ScriptPlayer(window, std::move(lines), paceMs);
  // Installed before the first line can run, so that an end of the process during the script
  // already gets the script's status. The hook holds a bare pointer to the player, which is valid
  // only as long as the window that owns it.
  installProcessEnd({}, [player](int code) { return player->exitCode(code); });
  window.show();
  player->start();
}

bool readScriptLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  lines.clear();
  for (std::string line; std::getline(file, line);) lines.push_back(std::move(line));
  // Reaching the end of the file sets the stream's eof and fail bits but not bad, so bad() tells a
  // read error from a normal end.
  return !file.bad();
}

}  // namespace ham::qt
