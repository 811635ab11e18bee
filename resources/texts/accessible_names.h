#pragma once
// What a screen reader tells of the controls whose visible caption does not name them.
#include <array>
#include <string_view>

#include "resources/texts/result_texts.h"

namespace tavi::captions {

// The two sides of the result windows: what he (person 1) and she (person 2) feel.
inline constexpr std::array<std::string_view, 2> kSides = {"彼", "彼女"};

// The summary's boxes, by the headings the detailed grid gives their values.
inline constexpr std::string_view kSurnameName = "姓";
inline constexpr std::string_view kGivenNameName = "名";
inline constexpr std::string_view kLikingName = texts::kDetailedRowNames[4];
inline constexpr std::string_view kLikingTotalName = texts::kDetailedRowNames[5];
inline constexpr std::string_view kPersonalityName = texts::kDetailedRowNames[6];
inline constexpr std::string_view kLooksName = texts::kDetailedRowNames[7];
inline constexpr std::string_view kRelianceName = texts::kDetailedRowNames[8];
inline constexpr std::string_view kValuesName = texts::kDetailedRowNames[10];
inline constexpr std::string_view kSexualName = texts::kDetailedRowNames[11];
inline constexpr std::string_view kConversationName = texts::kDetailedRowNames[12];
inline constexpr std::string_view kInitiativeName = texts::kDetailedRowNames[13];
inline constexpr std::string_view kScoreOf = "の点数";
inline constexpr std::string_view kFacePictureName = "表情";

// The text window: each side's heading and body.
inline constexpr std::string_view kProseHeadingName = "見出し";
inline constexpr std::string_view kProseBodyName = "本文";

// The grids and their first column.
inline constexpr std::string_view kDetailedGridName = "詳細鑑定の表";
inline constexpr std::string_view kCompatibilityGridName = "相性判断の表";
inline constexpr std::string_view kStoredListName = "データ一覧";
inline constexpr std::string_view kItemHeading = "項目";
inline constexpr std::string_view kCompatibilityValueHeading = "二人の相性";
inline constexpr std::string_view kRowHeadingSuffix = " 行目";  // after the row's number

// The stored-records window's number box and the data-creation window's initial box.
inline constexpr std::string_view kSelectedNumberName = "選択されたデータの番号";
inline constexpr std::string_view kInitialBoxName = "名前の姓の頭文字は？（英語大文字）";
inline constexpr std::string_view kFindTextName = "検索する姓か名の一部";
inline constexpr std::string_view kStoreShownName = "データの保存先";

// The option groups without a caption of their own, and the year field as the era makes it.
inline constexpr std::string_view kEraGroupName = "生まれた年の年号";
inline constexpr std::string_view kKanaGroupName = "頭文字";
inline constexpr std::string_view kYearNameBefore = "生年は？（";  // then the era
inline constexpr std::string_view kYearNameAfter = "の年を半角の数字で入力してね）";

// The list of the help's headings.
inline constexpr std::string_view kHelpHeadingsName = "ヘルプの見出し";

// The progress bars of long jobs.
inline constexpr std::string_view kPrintProgressName = "印刷の進み具合";
inline constexpr std::string_view kRankingProgressName = "相性の計算の進み具合";
inline constexpr std::string_view kBackupProgressName = "バックアップの進み具合";

// The ranking window's boxes.
inline constexpr std::string_view kYearFromName = "生年の下限";
inline constexpr std::string_view kYearToName = "生年の上限";
inline constexpr std::string_view kInitialFilterName = "頭文字で絞り込み";
inline constexpr std::string_view kSortName = "並べ替えの列";
inline constexpr std::string_view kRankingGridName = "相性ランキング";

}  // namespace tavi::captions
