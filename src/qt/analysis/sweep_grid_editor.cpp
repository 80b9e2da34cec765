/*
 * Keeps a sweep grid in a QTableWidget whose column headers and cell texts are the whole state;
 * text() and grid() derive the file's text and the parsed grid from them on demand. New contents,
 * from a file or from Fill, go through setText, which parses them before it touches the table.
 * Changes of columns end in columnsChanged, which brings the menu's ticks back in line with the
 * headers. A column must have its header item before that call, because the loops over the headers
 * dereference it.
 */
#include "qt/analysis/sweep_grid_editor.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/errors.h"
#include "qt/boxes/fit.h"
#include "ui/analysis/sweep_grid.h"
#include "ui/analysis/sweep_grid_ranges.h"

namespace ham::qt {
namespace {

// The names offered in the Columns menu, in its order. An action's text is also the name passed to
// showColumn and compared with the headers, so it must be the plain column name.
const char* const kGridColumns[] = {"beta", "limit", "option", "unity", "max"};

// The rows the table shows without scrolling.
constexpr int kShownRows = 8;

}  // namespace

SweepGridEditor::SweepGridEditor(QWidget* parent)
    : QWidget(parent), table_(new QTableWidget), columns_(new QToolButton) {
  columns_->setText(tr("Columns"));
  columns_->setToolTip(tr("The settings the grid changes; the others come from the setup file"));
  columns_->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(columns_);
  for (const char* name : kGridColumns) {
    QAction* action = menu->addAction(QString::fromLatin1(name));
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, [this, action](bool shown) { showColumn(action->text(), shown); });
  }
  columns_->setMenu(menu);
  auto* addRow = new QPushButton(tr("Add Row"));
  addRow->setToolTip(tr("A new setting after the last"));
  auto* deleteRow = new QPushButton(tr("Delete Row"));
  deleteRow->setToolTip(tr("Delete the selected setting"));
  auto* fill = new QPushButton(tr("Fill..."));
  fill->setToolTip(tr("Every combination of a from, to and step range for each column"));
  connect(addRow, &QPushButton::clicked, this, [this] { table_->insertRow(table_->rowCount()); });
  connect(deleteRow, &QPushButton::clicked, this, [this] {
    if (table_->currentRow() >= 0) table_->removeRow(table_->currentRow());
  });
  connect(fill, &QPushButton::clicked, this, [this] { askFill(); });
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  for (QWidget* button : std::initializer_list<QWidget*>{columns_, addRow, deleteRow, fill}) buttons->addWidget(button);
  buttons->addStretch();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(buttons);
  layout->addWidget(table_);
  columnsChanged();
}

std::vector<std::string> SweepGridEditor::header() const {
  std::vector<std::string> names;
  for (int c = 0; c < table_->columnCount(); ++c) names.push_back(table_->horizontalHeaderItem(c)->text().toStdString());
  return names;
}

std::vector<std::vector<std::string>> SweepGridEditor::rows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < table_->rowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < table_->columnCount(); ++c) {
      const QTableWidgetItem* item = table_->item(r, c);
      // A cell that was never filled has no item, as after Add Row, and counts as an empty field,
      // so each row has as many fields as the header has names.
      row.push_back(item != nullptr ? item->text().toStdString() : std::string());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string SweepGridEditor::text() const { return ham::sweepGridText(header(), rows()); }

ham::Status SweepGridEditor::grid(ham::SweepGrid& grid) const { return ham::readSweepTable(header(), rows(), grid); }

ham::Status SweepGridEditor::setText(const std::string& name, const std::string& text) {
  ham::SweepGrid grid;
  if (ham::Status read = ham::parseSweepGrid(name, text, grid); !read.ok()) return read;
  // clear() drops the items and headers but keeps the table's size, so both counts are set next.
  // The old contents go only here, after the parse has succeeded.
  table_->clear();
  table_->setColumnCount(static_cast<int>(grid.header.size()));
  table_->setRowCount(static_cast<int>(grid.settings.size()));
  for (int c = 0; c < table_->columnCount(); ++c) {
    table_->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromStdString(grid.header[static_cast<std::size_t>(c)])));
  }
  for (int r = 0; r < table_->rowCount(); ++r) {
    const std::vector<std::string>& fields = grid.settings[static_cast<std::size_t>(r)].fields;
    for (int c = 0; c < table_->columnCount(); ++c) {
      table_->setItem(r, c, new QTableWidgetItem(QString::fromStdString(fields[static_cast<std::size_t>(c)])));
    }
  }
  columnsChanged();
  return {};
}

void SweepGridEditor::showColumn(const QString& name, bool shown) {
  int column = -1;
  for (int c = 0; c < table_->columnCount(); ++c) {
    // Case is ignored, so a header "Beta" is found by the menu's "beta" rather than joined by a
    // second column.
    if (table_->horizontalHeaderItem(c)->text().compare(name, Qt::CaseInsensitive) == 0) column = c;
  }
  if (shown && column < 0) {
    // insertColumn raises the count, so the new column is columnCount() - 1: with two columns
    // shown, the third gets index 2. Its header item must be set before columnsChanged reads it.
    table_->insertColumn(table_->columnCount());
    table_->setHorizontalHeaderItem(table_->columnCount() - 1, new QTableWidgetItem(name));
    // The first column brings a row with it, so there is a cell to type in.
    if (table_->rowCount() == 0) table_->insertRow(0);
  } else if (!shown && column >= 0) {
    table_->removeColumn(column);
  }
  columnsChanged();
}

ham::Status SweepGridEditor::fill(const std::vector<std::array<QString, 3>>& ranges) {
  std::vector<ham::GridRange> grid;
  for (std::size_t c = 0; c < ranges.size() && c < static_cast<std::size_t>(table_->columnCount()); ++c) {
    grid.push_back({table_->horizontalHeaderItem(static_cast<int>(c))->text().toStdString(),
                    ranges[c][0].trimmed().toStdString(), ranges[c][1].trimmed().toStdString(),
                    ranges[c][2].trimmed().toStdString()});
  }
  try {
    // The ranges become grid text and take the same way as a file's, so the table is replaced only
    // if that text parses. From 1 to 2 by 0.5 in one column and two values in another make 3 x 2 =
    // 6 rows. A CommandError from the expansion is turned into a Status for the caller.
    return setText("grid", ham::gridTextFromRanges("grid", grid));
  } catch (const ham::CommandError& error) {
    return error.status();
  }
}

void SweepGridEditor::askFill() {
  if (empty()) {
    showMessageBox(this, QMessageBox::Information, tr("Fill"), tr("Choose the grid's columns first (Columns)."));
    return;
  }
  QDialog dialog(this);
  dialog.setWindowTitle(tr("Fill the grid"));
  auto* form = new QFormLayout;
  std::vector<std::array<QLineEdit*, 3>> edits;
  for (int c = 0; c < table_->columnCount(); ++c) {
    std::array<QLineEdit*, 3> row{new QLineEdit, new QLineEdit, new QLineEdit};
    auto* line = new QHBoxLayout;
    const QString tips[] = {tr("The first value"), tr("The last value (reached when a step lands on it)"),
                            tr("The step between values")};
    for (int i = 0; i < 3; ++i) {
      row[static_cast<std::size_t>(i)]->setPlaceholderText(QStringList{tr("from"), tr("to"), tr("step")}[i]);
      row[static_cast<std::size_t>(i)]->setToolTip(tips[i]);
      line->addWidget(row[static_cast<std::size_t>(i)]);
    }
    form->addRow(table_->horizontalHeaderItem(c)->text(), line);
    edits.push_back(row);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  makeRoomForTitle(dialog);
  // The same dialog opens again after a fault, with the typed ranges still in its fields, until a
  // fill succeeds or the user cancels; cancelling leaves the table as it was.
  while (dialog.exec() == QDialog::Accepted) {
    std::vector<std::array<QString, 3>> ranges;
    for (const auto& row : edits) ranges.push_back({row[0]->text(), row[1]->text(), row[2]->text()});
    const ham::Status filled = fill(ranges);
    if (filled.ok()) return;
    showMessageBox(&dialog, QMessageBox::Warning, tr("Fill the grid"), QString::fromStdString(filled.message()));
  }
}

// The height adds the frame at both edges, the header and the eight rows: with a frame of 1, a
// header of 24 and rows of 30 pixels that is 2 + 24 + 240 = 266.
void SweepGridEditor::columnsChanged() {
  // The header is as tall as its sections, none while there is no column.
  table_->setMinimumHeight(2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() +
                           kShownRows * table_->verticalHeader()->defaultSectionSize());
  for (QAction* action : columns_->menu()->actions()) {
    bool shown = false;
    for (int c = 0; c < table_->columnCount(); ++c) {
      shown = shown || table_->horizontalHeaderItem(c)->text().compare(action->text(), Qt::CaseInsensitive) == 0;
    }
    // Setting a tick would otherwise emit toggled, which calls showColumn and so comes back here
    // in the middle of the loop.
    const QSignalBlocker quiet(action);
    action->setChecked(shown);
  }
}

}  // namespace ham::qt
