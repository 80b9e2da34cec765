/*
 * Lets the user set the log pane's size bound in MiB, and keeps it in bytes in two places: the
 * settings the running program shares and those stored between sessions. addPreferencesCommand()
 * brings the stored bound into the shared settings at start, and each dialog opens with the shared
 * value. OK writes both, so this session and the next agree.
 */
#include "qt/setup/preferences.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>
#include <cstdint>

#include "qt/boxes/fit.h"
#include "qt/window/remembered_layout.h"
#include "ui/window/log_pane_settings.h"

namespace ham::qt {
namespace {

// 64 bits wide because the bounds in bytes outgrow an int: 2048 MiB is 2048 * 1048576 =
// 2147483648.
constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
// The largest bound the dialog offers: 1 TiB.
constexpr int kLargestBoundMiB = 1 << 20;
// Used for both writing and reading; under another key, the bounds users have already stored would
// no longer be found.
const char* const kLogBoundKey = "logPane/boundBytes";

}  // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent), logBound_(new QSpinBox) {
  setWindowTitle(tr("Preferences"));
  logBound_->setRange(static_cast<int>(ham::kSmallestLogPaneBound / kMiB), kLargestBoundMiB);
  logBound_->setSuffix(tr(" MiB"));
  // The division rounds a bound that is not a whole number of MiB down, and OK then keeps the
  // rounded value.
  logBound_->setValue(static_cast<int>(ham::logPaneSettings().bound / kMiB));
  logBound_->setToolTip(tr("Past this, the middle of the log gives way to one line; the first and the latest "
                           "lines stay, and the results file holds every step"));
  auto* form = new QFormLayout;
  form->addRow(tr("Log pane keeps at most"), logBound_);
  auto* note = new QLabel(tr("of text in its temporary file (default 2048 MiB)."));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(buttons);
  makeRoomForTitle(*this);
}

void PreferencesDialog::accept() {
  const std::uint64_t bound = static_cast<std::uint64_t>(logBound_->value()) * kMiB;
  ham::logPaneSettings().bound = bound;
  programSettings()->setValue(QLatin1String(kLogBoundKey), static_cast<qulonglong>(bound));
  QDialog::accept();
}

void addPreferencesCommand(AppWindow& window) {
  bool known = false;
  const qulonglong kept = programSettings()->value(QLatin1String(kLogBoundKey)).toULongLong(&known);
  // A stored value that is missing, not a number or below the smallest bound is passed over, and
  // the bound stays as it was.
  if (known && kept >= ham::kSmallestLogPaneBound) ham::logPaneSettings().bound = kept;
  QAction* action = window.editMenu()->addAction(QObject::tr("&Preferences..."));
  QObject::connect(action, &QAction::triggered, &window, [&window] {
    PreferencesDialog dialog(&window);
    dialog.exec();
  });
}

}  // namespace ham::qt
