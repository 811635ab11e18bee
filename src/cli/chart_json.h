#pragma once
// Chart records and scores in the command-line tool's JSON, every field by name.
#include "cli/json.h"

#include "core/chart/day_record.h"
#include "core/reading/score_set.h"

namespace tavi::cli {

Json dayRecordJson(const DayRecord& record);
Json scoreSetJson(const ScoreSet& scores);
Json compatibilitySetJson(const CompatibilitySet& compat);

}  // namespace tavi::cli
