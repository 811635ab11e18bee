#pragma once
// The store's and the year data's failures in the language of the tool's messages:
// their own Japanese message, or an English line for their kind.
#include <string_view>

namespace tavi {
class StoreError;
class YearDataError;
}  // namespace tavi

namespace tavi::cli {

std::string_view failureText(const StoreError& failure, bool japanese);
std::string_view failureText(const YearDataError& failure, bool japanese);

}  // namespace tavi::cli
