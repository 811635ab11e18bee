/*
 * Keeps the grid's cells in one row-major vector of small Cell records. Short texts are stored
 * inside the cell, longer texts in GridTextPool under a number, and numbers in numbers_ under an
 * index, with freed indices reused. A shared GridRowSource can stand in for the cells, read only.
 * Every change first calls takeOwnCopy, which copies the source into cells. Changes are merged
 * into one rectangle and sent as a single dataChanged on the next event-loop turn, or when redraw
 * is turned back on.
 */
#include "gui/platform/spread_grid_model.h"

#include <QTimer>
#include <algorithm>
#include <climits>
#include <cstring>

#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"

namespace tavi::gui {
namespace {

// Each block holds 65,536 characters, and that many characters must be wasted before a repack is
// considered.
constexpr size_t kBlockChars = 1 << 16;

}  // namespace

// A freed number is reused before a new one is made. The text itself always goes to fresh space at
// the end, and a freed slot's space stays counted as waste.
uint32_t GridTextPool::add(QStringView text) {
  liveChars_ += text.size();
  if (freeNumbers_.empty()) {
    places_.push_back(store(text));
    return uint32_t(places_.size() - 1);
  }
  uint32_t number = freeNumbers_.back();
  freeNumbers_.pop_back();
  places_[number] = store(text);
  return number;
}

void GridTextPool::replace(uint32_t number, QStringView text) {
  Place& place = places_[number];
  liveChars_ = liveChars_ - place.length + text.size();
  // A text that fits is overwritten in place. Replacing 20 characters with 12 keeps the slot and
  // adds 8 characters of waste.
  if (size_t(text.size()) <= place.length) {
    std::copy(text.utf16(), text.utf16() + text.size(), &blocks_[place.block][place.offset]);
    wastedChars_ += place.length - text.size();
    place.length = uint32_t(text.size());
  } else {
    wastedChars_ += place.length;
    // A longer text moves to fresh space, and the whole old slot becomes waste.
    place = store(text);
  }
  repackIfWasteful();
}

// A length of 0 marks the slot free, so a repack skips it.
void GridTextPool::remove(uint32_t number) {
  Place& place = places_[number];
  liveChars_ -= place.length;
  wastedChars_ += place.length;
  place.length = 0;
  freeNumbers_.push_back(number);
  repackIfWasteful();
}

QString GridTextPool::text(uint32_t number) const {
  const Place& place = places_[number];
  return QString(reinterpret_cast<const QChar*>(&blocks_[place.block][place.offset]), place.length);
}

void GridTextPool::clear() { *this = GridTextPool(); }

// A new block is started when the last one lacks spare capacity, so insert never reallocates and
// earlier offsets stay valid. A text longer than a block gets a block of its own size.
GridTextPool::Place GridTextPool::store(QStringView text) {
  size_t length = text.size();
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < length) {
    blocks_.emplace_back().reserve(std::max(kBlockChars, length));
  }
  std::vector<char16_t>& block = blocks_.back();
  Place place{uint32_t(blocks_.size() - 1), uint32_t(block.size()), uint32_t(length)};
  block.insert(block.end(), text.utf16(), text.utf16() + length);
  return place;
}

// A repack runs only when the waste is at least one block and at least the live characters. With
// 70,000 wasted and 50,000 live it repacks; with 100,000 live it does not. Live texts keep their
// numbers and are copied into new blocks in number order.
void GridTextPool::repackIfWasteful() {
  if (wastedChars_ < kBlockChars || wastedChars_ < liveChars_) return;
  std::vector<std::vector<char16_t>> old;
  // The old blocks stay alive in old until every live text has been copied out of them.
  old.swap(blocks_);
  for (Place& place : places_) {
    if (place.length > 0) place = store(QStringView(&old[place.block][place.offset], place.length));
  }
  wastedChars_ = 0;
}

// The pool or number index is kept in the first bytes of chars; memcpy reads it without treating
// the char16_t array as a uint32_t.
uint32_t SpreadGridModel::Cell::index() const {
  uint32_t index;
  std::memcpy(&index, chars, sizeof index);
  return index;
}

void SpreadGridModel::Cell::setIndex(uint32_t index) { std::memcpy(chars, &index, sizeof index); }

SpreadGridModel::SpreadGridModel(QObject* parent) : QAbstractTableModel(parent) {}

int SpreadGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int SpreadGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant SpreadGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !contains(index.row(), index.column())) return {};
  if (source_) {
    switch (role) {
      case Qt::DisplayRole: {
        QString text = shownText(index.row(), index.column());
        // An empty cell gives no display value, so the view draws nothing there.
        return text.isEmpty() ? QVariant() : QVariant(text);
      }
      case Qt::EditRole: return shownText(index.row(), index.column());
      case Qt::AccessibleTextRole: return shownText(index.row(), index.column()).trimmed();
      case Qt::TextAlignmentRole: return int(Qt::AlignLeft | Qt::AlignVCenter);
      default: return {};
    }
  }
  const Cell& c = cell(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole: return c.kind == Kind::Empty ? QVariant() : QVariant(shown(c));
    case Qt::EditRole: return shown(c);
    case Qt::AccessibleTextRole: return shown(c).trimmed();  // a reader hears the text, not its padding
    case Qt::TextAlignmentRole:
      return int((c.kind == Kind::Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    default: return {};
  }
}

bool SpreadGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only edits with the edit role in an unlocked column are taken. The typed value is stored as
  // text, even when it looks like a number.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  setText(index.row(), index.column(), value.toString());
  tellChanges();  // the user's own edit shows at once
  return true;
}

Qt::ItemFlags SpreadGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid() || !contains(index.row(), index.column())) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
  if (!locked_[index.column()]) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant SpreadGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::AccessibleTextRole) {
    // A numbered row is told as what it is ("3 行目"); a heading without its padding.
    const bool numbered = orientation == Qt::Vertical && (section < 0 || std::size_t(section) >= rowHeadings_.size());
    if (numbered) return QString::number(section + 1) + qs(captions::kRowHeadingSuffix);
    return headerData(section, orientation, Qt::DisplayRole).toString().trimmed();
  }
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal && section >= 0 && section < columns_ && !headings_[section].isEmpty()) {
    return headings_[section];
  }
  if (orientation == Qt::Vertical && section >= 0 && std::size_t(section) < rowHeadings_.size())
    return rowHeadings_[std::size_t(section)];
  // This is the fallback for every other case: section 0 is headed "1".
  return QString::number(section + 1);
}

void SpreadGridModel::setRowHeadings(std::vector<QString> headings) {
  rowHeadings_ = std::move(headings);
  if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

// A negative count becomes 0. Growing appends empty cells, which works because the storage is
// row-major. Shrinking releases the tail's cells, and when no cells remain, the pools are reset.
void SpreadGridModel::setRows(int rows) {
  rows = std::max(rows, 0);
  if (rows == rows_) return;
  // The source is copied into cells before resizing, so the kept rows keep their texts.
  takeOwnCopy();
  size_t size = size_t(rows) * columns_;
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    cells_.resize(size);
    rows_ = rows;
    endInsertRows();
    return;
  }
  beginRemoveRows({}, rows, rows_ - 1);
  std::for_each(cells_.begin() + size, cells_.end(), [this](Cell& c) { release(c); });
  cells_.resize(size);
  rows_ = rows;
  if (cells_.empty()) clearPools();
  endRemoveRows();
}

// Every row is rebuilt because the row stride changes. Going from 4 to 2 columns over 3 rows, each
// row keeps cells 0–1 and releases cells 2–3.
void SpreadGridModel::setColumns(int columns) {
  columns = std::max(columns, 0);
  if (columns == columns_) return;
  takeOwnCopy();
  if (columns > columns_) {
    beginInsertColumns({}, columns_, columns - 1);
  } else {
    beginRemoveColumns({}, columns, columns_ - 1);
  }
  std::vector<Cell> cells(size_t(rows_) * columns);
  int kept = std::min(columns, columns_);
  for (int r = 0; r < rows_; ++r) {
    Cell* from = &cells_[size_t(r) * columns_];
    std::copy(from, from + kept, &cells[size_t(r) * columns]);
    std::for_each(from + kept, from + columns_, [this](Cell& c) { release(c); });
  }
  cells_.swap(cells);
  if (cells_.empty()) clearPools();
  headings_.resize(columns);
  // New columns start locked once lockAll has been called.
  locked_.resize(columns, newColumnsLocked_);
  columns_ = columns;
  // The number of columns is larger than kept only when the model grew, which matches the begin
  // call above.
  if (columns > kept) {
    endInsertColumns();
  } else {
    endRemoveColumns();
  }
}

void SpreadGridModel::setHeading(int column, const QString& heading) {
  if (column < 0 || column >= columns_) return;
  headings_[column] = heading;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void SpreadGridModel::setLocked(int column, bool locked) {
  if (column >= 0 && column < columns_) locked_[column] = locked;
}

void SpreadGridModel::lockAll() {
  std::fill(locked_.begin(), locked_.end(), true);
  newColumnsLocked_ = true;
}

// The row count is capped at INT_MAX, and the model's own cells and pools are dropped. Rows shared
// by the old and new counts are marked changed. Going from 10 rows to 4 removes rows 4–9 and
// changes rows 0–3; from 0 rows, the range ends at -1 and changed ignores it.
void SpreadGridModel::setSource(std::shared_ptr<const GridRowSource> source) {
  const int rows = source ? int(std::min<std::size_t>(source->rowCount(), INT_MAX)) : 0;
  const int before = rows_;
  if (rows < before) beginRemoveRows({}, rows, before - 1);
  if (rows > before) beginInsertRows({}, before, rows - 1);
  std::vector<Cell>().swap(cells_);
  clearPools();
  source_ = std::move(source);
  rows_ = rows;
  if (rows < before) endRemoveRows();
  if (rows > before) endInsertRows();
  changed(0, 0, std::min(rows, before) - 1, columns_ - 1);
}

void SpreadGridModel::takeOwnCopy() {
  if (!source_) return;
  // source_ is moved out first, so the model owns its cells from here on and a second call returns
  // at once.
  const std::shared_ptr<const GridRowSource> source = std::move(source_);
  cells_.resize(size_t(rows_) * columns_);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      std::string_view text = source->text(size_t(row), size_t(column));
      // Empty source texts are skipped; their cells stay at their default, empty value.
      if (!text.empty()) put(cell(row, column), QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
  }
}

void SpreadGridModel::setText(int row, int column, const QString& text) {
  if (!contains(row, column)) return;
  takeOwnCopy();
  put(cell(row, column), text);
  changed(row, column, row, column);
}

// A text of up to kInlineChars characters is stored inside the cell, and an empty one just empties
// the cell. A long text over a long text keeps its pool number.
void SpreadGridModel::put(Cell& c, QStringView text) {
  if (text.size() <= kInlineChars) {
    release(c);
    if (!text.isEmpty()) {
      std::copy(text.utf16(), text.utf16() + text.size(), c.chars);
      c.kind = Kind::ShortText;
      c.length = uint8_t(text.size());
    }
  } else if (c.kind == Kind::Text) {
    texts_.replace(c.index(), text);
  } else {
    release(c);
    c.kind = Kind::Text;
    c.setIndex(texts_.add(text));
  }
}

void SpreadGridModel::setNumber(int row, int column, double value) {
  if (!contains(row, column)) return;
  takeOwnCopy();
  Cell& c = cell(row, column);
  // -0 compares equal to 0, so this stores +0 and the cell never shows "-0".
  if (value == 0) value = 0;  // no "-0"
  if (c.kind == Kind::Number) {
    numbers_[c.index()] = value;
  } else {
    release(c);
    c.kind = Kind::Number;
    // A freed number index is reused before numbers_ grows.
    if (freeNumbers_.empty()) {
      c.setIndex(uint32_t(numbers_.size()));
      numbers_.push_back(value);
    } else {
      c.setIndex(freeNumbers_.back());
      freeNumbers_.pop_back();
      numbers_[c.index()] = value;
    }
  }
  changed(row, column, row, column);
}

void SpreadGridModel::clearRow(int row) {
  if (row < 0 || row >= rows_) return;
  takeOwnCopy();
  for (int c = 0; c < columns_; ++c) release(cell(row, c));
  changed(row, 0, row, columns_ - 1);
}

// Worked example with firstRow 3, lastRow 6 and destRow 1: destEnd is 5. Rows 1–2 release their
// cells, rows 3–6 are copied onto rows 1–4, and rows 5–6 are emptied. The forward copy is allowed
// because the destination starts before the source.
void SpreadGridModel::moveRowsUp(int firstRow, int lastRow, int destRow) {
  if (destRow < 0 || destRow >= firstRow || firstRow > lastRow || lastRow >= rows_) return;
  takeOwnCopy();
  auto rowStart = [this](int row) { return cells_.begin() + size_t(row) * columns_; };
  int destEnd = destRow + (lastRow - firstRow + 1);
  // The rows written over lose their texts; the block's own texts go with it, so the
  // rows it leaves are emptied without giving their texts back.
  std::for_each(rowStart(destRow), rowStart(std::min(firstRow, destEnd)), [this](Cell& c) { release(c); });
  std::copy(rowStart(firstRow), rowStart(lastRow + 1), rowStart(destRow));
  // Plain Cell{} is used, not release, because these pool entries now belong to the moved copies.
  std::fill(rowStart(std::max(firstRow, destEnd)), rowStart(lastRow + 1), Cell{});
  changed(destRow, 0, lastRow, columns_ - 1);
}

QString SpreadGridModel::shownText(int row, int column) const {
  if (!contains(row, column)) return {};
  // While a source is shown, its UTF-8 text is read directly each time.
  if (!source_) return shown(cell(row, column));
  std::string_view text = source_->text(size_t(row), size_t(column));
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void SpreadGridModel::setRedraw(bool on) {
  redraw_ = on;
  if (on) tellChanges();
}

bool SpreadGridModel::contains(int row, int column) const {
  return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

SpreadGridModel::Cell& SpreadGridModel::cell(int row, int column) { return cells_[size_t(row) * columns_ + column]; }

const SpreadGridModel::Cell& SpreadGridModel::cell(int row, int column) const {
  return cells_[size_t(row) * columns_ + column];
}

QString SpreadGridModel::shown(const Cell& cell) const {
  switch (cell.kind) {
    // Numbers use general format with up to 15 significant digits: 2.5 shows as "2.5" and 1e20 as
    // "1e+20".
    case Kind::Number: return QString::number(numbers_[cell.index()], 'g', 15);
    case Kind::Text: return texts_.text(cell.index());
    case Kind::ShortText: return QString(reinterpret_cast<const QChar*>(cell.chars), cell.length);
    default: return {};
  }
}

void SpreadGridModel::clearPools() {
  texts_.clear();
  numbers_ = {};
  freeNumbers_ = {};
}

// The cell's pool text or number index is given back before the cell is reset to empty.
void SpreadGridModel::release(Cell& cell) {
  if (cell.kind == Kind::Text) texts_.remove(cell.index());
  if (cell.kind == Kind::Number) freeNumbers_.push_back(cell.index());
  cell = Cell{};
}

// Each change widens one bounding rectangle: (row 2, col 1) and then (row 5, col 0) give rows 2–5
// and columns 0–1. While redraw is on, at most one zero-time timer is queued for all of them.
void SpreadGridModel::changed(int top, int left, int bottom, int right) {
  if (top > bottom || left > right) return;
  if (anyChange_) {
    changedTop_ = std::min(changedTop_, top);
    changedLeft_ = std::min(changedLeft_, left);
    changedBottom_ = std::max(changedBottom_, bottom);
    changedRight_ = std::max(changedRight_, right);
  } else {
    changedTop_ = top, changedLeft_ = left, changedBottom_ = bottom, changedRight_ = right;
    anyChange_ = true;
  }
  if (redraw_ && !tellQueued_) {
    tellQueued_ = true;
    QTimer::singleShot(0, this, &SpreadGridModel::tellChanges);
  }
}

void SpreadGridModel::tellChanges() {
  tellQueued_ = false;
  // With redraw off, anyChange_ stays set, so the gathered rectangle is sent when redraw is turned
  // back on.
  if (!anyChange_ || !redraw_) return;
  anyChange_ = false;
  // The rectangle is clipped to the current size, because rows or columns may have been dropped
  // after the change was queued.
  int bottom = std::min(changedBottom_, rows_ - 1);
  int right = std::min(changedRight_, columns_ - 1);
  if (changedTop_ <= bottom && changedLeft_ <= right) {
    emit dataChanged(index(changedTop_, changedLeft_), index(bottom, right));
  }
}

}  // namespace tavi::gui
