#pragma once
// The cells of a SpreadGrid: 8 bytes each, holding a short text itself, or the number of
// a longer text in a pool of UTF-16 blocks or of a number kept aside, with no item object
// per cell; or, for a large list kept elsewhere, none at all: the texts are read from a
// GridRowSource as they are shown. Changes made by the program are
// gathered into one changed rectangle, told to the view once the event loop runs, or when
// redrawing is switched back on. Rows and columns count from 0 here.
#include <QAbstractTableModel>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/platform/grid_row_source.h"

namespace tavi::gui {

// Texts packed one after another in large blocks, about half the memory of a QString
// each. Numbers of removed texts are given out again; the characters a removed or
// replaced text leaves behind are reclaimed by repacking once they outweigh the rest.
class GridTextPool {
 public:
  uint32_t add(QStringView text);
  void replace(uint32_t number, QStringView text);
  void remove(uint32_t number);
  QString text(uint32_t number) const;
  void clear();

 private:
  struct Place {
    uint32_t block;
    uint32_t offset;
    uint32_t length;
  };
  Place store(QStringView text);
  void repackIfWasteful();

  std::vector<std::vector<char16_t>> blocks_;  // never grown past their first capacity, so texts stay put
  std::vector<Place> places_;
  std::vector<uint32_t> freeNumbers_;
  size_t liveChars_ = 0;
  size_t wastedChars_ = 0;
};

class SpreadGridModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SpreadGridModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void setRows(int rows);
  void setColumns(int columns);
  void setHeading(int column, const QString& heading);
  void setRowHeadings(std::vector<QString> headings);
  void setLocked(int column, bool locked);
  void lockAll();

  // Shows the rows of `source` in place of the grid's own cells, which are dropped: rows
  // are added or removed at the end to match its count, so that the current cell stays,
  // and the rows kept are told changed. Set it again once its rows changed. Any change
  // the program makes to a cell afterwards first copies the source's texts into the
  // grid's own cells and lets the source go. Null: no rows.
  void setSource(std::shared_ptr<const GridRowSource> source);

  // Out-of-range cells are left alone; an empty text empties the cell.
  void setText(int row, int column, const QString& text);
  void setNumber(int row, int column, double value);
  void clearRow(int row);
  void moveRowsUp(int firstRow, int lastRow, int destRow);

  // As shown: numbers in general format, texts unchanged; "" out of range.
  QString shownText(int row, int column) const;

  // Off: changes are only gathered; on: they are told to the view at once.
  void setRedraw(bool on);

 private:
  // Most cells of a stored-records list hold a code or a small number: up to three
  // UTF-16 units stay in the cell.
  static constexpr int kInlineChars = 3;
  enum class Kind : uint8_t { Empty, Number, Text, ShortText };
  struct Cell {
    char16_t chars[kInlineChars] = {};  // a short text; else, in the first two, `index`
    Kind kind = Kind::Empty;
    uint8_t length = 0;  // of a short text

    // Of a text in texts_ or a number in numbers_.
    uint32_t index() const;
    void setIndex(uint32_t index);
  };
  static_assert(sizeof(Cell) == 8);

  bool contains(int row, int column) const;
  // Copies the source's texts into cells of the grid's own and drops it; nothing without one.
  void takeOwnCopy();
  void put(Cell& cell, QStringView text);
  Cell& cell(int row, int column);
  const Cell& cell(int row, int column) const;
  QString shown(const Cell& cell) const;
  void release(Cell& cell);
  // Once no cell is left.
  void clearPools();
  void changed(int top, int left, int bottom, int right);
  void tellChanges();

  int rows_ = 0;
  int columns_ = 0;
  std::shared_ptr<const GridRowSource> source_;  // while set, cells_ is empty
  std::vector<Cell> cells_;                      // row by row
  GridTextPool texts_;
  std::vector<double> numbers_;
  std::vector<uint32_t> freeNumbers_;  // of numbers_ given back
  std::vector<QString> headings_;
  std::vector<QString> rowHeadings_;
  std::vector<bool> locked_;
  bool newColumnsLocked_ = false;

  bool redraw_ = true;
  bool tellQueued_ = false;
  bool anyChange_ = false;
  int changedTop_ = 0, changedLeft_ = 0, changedBottom_ = 0, changedRight_ = 0;
};

}  // namespace tavi::gui
