#pragma once
// The birth years the year data files cover: one file a year, "D1800.BA" to "D2099.BA".
namespace tavi {

inline constexpr int kFirstDataYear = 1800;
inline constexpr int kLastDataYear = 2099;

}  // namespace tavi
