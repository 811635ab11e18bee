#pragma once
// Where a stored reading and the data-creation window put their persons' rows once
// the charts are complete.
#include <span>

#include "core/chart/day_record.h"
#include "core/entry/person_entry.h"

namespace tavi {

// A person with the chart of the person's birth.
struct ChartedPerson {
  PersonEntry person;
  ChartRecord chart;
};

class ChartRowSink {
 public:
  virtual ~ChartRowSink() = default;
  // Stores the rows of the persons together: all of them or none.
  virtual void writeChartRows(std::span<const ChartedPerson> persons) = 0;
};

// For readings that store nothing.
class NoChartRows final : public ChartRowSink {
 public:
  void writeChartRows(std::span<const ChartedPerson>) override {}
};

}  // namespace tavi
