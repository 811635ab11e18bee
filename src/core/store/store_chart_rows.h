#pragma once
// The chart rows of a reading or of the data-creation window, appended to the
// store table of each person's initial.
#include <cstdint>

#include "core/chart/chart_rows.h"

namespace tavi {

class DBase;

class StoreChartRows final : public ChartRowSink {
 public:
  explicit StoreChartRows(DBase& store) : store_(store) {}

  // Appends each person's row to the table named by the person's initialCode, all in
  // one transaction; throws StoreError, with nothing stored, when an append fails.
  void writeChartRows(std::span<const ChartedPerson> persons) override;

  // Num of the row appended last; 0 before the first.
  int32_t lastNum() const { return lastNum_; }

 private:
  DBase& store_;
  int32_t lastNum_ = 0;
};

}  // namespace tavi
