#include "qt/help/menu.h"

#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "qt/window/top_level.h"

// The guide lives in a resource of this static library; naming its
// initialiser here links it into every program that shows the guide.
static void initialiseGuideResource() { Q_INIT_RESOURCE(guide); }

namespace ham::qt {
namespace {

// The guide's window, one for the main window, shown again when asked anew.
QDialog* guideWindow(AppWindow& window) {
  if (auto* open = window.findChild<QDialog*>(QStringLiteral("userGuide"))) return open;
  auto* dialog = new QDialog(&window);
  dialog->setObjectName(QStringLiteral("userGuide"));
  dialog->setWindowTitle(QObject::tr("User Guide"));
  auto* browser = new QTextBrowser;
  browser->setSearchPaths({QStringLiteral(":/help")});  // the guide's pictures
  browser->setMarkdown(userGuideText());
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  dialog->resize(760, 640);
  return dialog;
}

}  // namespace

QString userGuideText() {
  initialiseGuideResource();
  QFile guide(QStringLiteral(":/help/guide.md"));
  if (!guide.open(QIODevice::ReadOnly)) return QObject::tr("The user guide is missing from this build.");
  return QString::fromUtf8(guide.readAll());
}

QString aboutText() {
  return QObject::tr("<h3>HAM Pattern Associator</h3>"
                     "<p>Version %1</p>"
                     "<p>A hetero-associative pattern memory: one integer weight matrix learns to map A "
                     "patterns to B patterns from example pairs, then recalls the B pattern for an A "
                     "pattern.</p>"
                     "<p>Released under the MIT licence.</p>")
      .arg(QStringLiteral(HAM_VERSION));
}

void installHelpMenu(AppWindow& window) {
  QMenu* menu = window.helpMenu();
  QAction* guide = menu->addAction(QObject::tr("&User Guide"), &window, [&window] {
    QDialog* dialog = guideWindow(window);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
  });
  guide->setShortcut(QKeySequence::HelpContents);
  menu->addAction(QObject::tr("&About"), &window,
                  [&window] { QMessageBox::about(&window, QObject::tr("About"), aboutText()); });
}

}  // namespace ham::qt
