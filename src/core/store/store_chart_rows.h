#pragma once
// The chart rows of a reading or of the data-creation window, appended to the
// store table of each person's initial.
#include <cstdint>

#include "core/chart/chart_record.h"

namespace tavi {

class DBase;

class StoreChartRows final : public ChartRowSink {
 public:
  explicit StoreChartRows(DBase& store) : store_(store) {}

  // Appends the person's row (person 1 or 2) to the table named by the person's
  // initialCode; throws StoreError when the append fails.
  void writeChartRow(const ReadingState& state, int person) override;

  // Num of the row appended last; 0 before the first.
  int32_t lastNum() const { return lastNum_; }

 private:
  DBase& store_;
  int32_t lastNum_ = 0;
};

}  // namespace tavi
