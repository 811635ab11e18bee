#pragma once
// The charts of a reading's two persons, from the year data.
#include <array>

#include "core/chart/chart_rows.h"

namespace tavi {

class YearDataFolder;

// Whether a reading also stores its two persons ("データをファイルに書く（&N）").
enum class StorePair { No, Yes };

// Looks up both persons' charts in the year data of their birth dates; with StorePair::Yes
// both persons' rows then go to `rows` together, so that a pair is stored whole or not
// at all: a failed lookup of the second person stores neither.
// Throws YearDataError when a lookup fails, StoreError when the rows cannot be stored.
std::array<ChartedPerson, 2> loadCharts(const PersonEntry& first, const PersonEntry& second,
                                        const YearDataFolder& folder, StorePair store, ChartRowSink& rows);

}  // namespace tavi
