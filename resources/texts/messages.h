#pragma once
// The messages the program shows, in one place.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavi::messages {

inline constexpr std::string_view kTitle = "「ルミナート」";

// Entry checks
inline constexpr std::string_view kConversionError =
    "データが正しく入力されてません。半角、数字、文字の区別をして入力してください。";
inline constexpr std::string_view kInvalidData = "データが不正です";
inline constexpr std::string_view kNotEnteredSuffix = "が入力されてません";
inline constexpr std::string_view kConfirmRegisterSuffix = "登録してよろしいですか？";
// A birth year, in the Western calendar, that the year data do not cover.
std::string birthYearOutsideData(int year, int first, int last);

// Stored-records list
inline constexpr std::string_view kNoRowNumber = "ボックスに正常なデータが入力されてません。１以上の数字を入力してね";
inline constexpr std::string_view kInvalidStoredRow =
    "正常なデータが入力されてません。終了します。もう一度、「ルミナート」を起動し直してください";
inline constexpr std::string_view kListOutOfDate = "ほかのプログラムがデータを変更しました。一覧を読み直します。";
inline constexpr std::string_view kListNotReadAnew = "一覧を読み直せませんでした。";
inline constexpr std::string_view kListReadAnew = "一覧を読み直しました。削除する行を選び直してください。";
inline constexpr std::string_view kEditedRecordChanged =
    "ほかのプログラムがこの人のデータを変更または削除していたため、修正しませんでした。一覧を読み直します。";
inline constexpr std::string_view kNoSuchRow = "ボックスの番号の行は一覧にありません。一覧から行を選んでください。";
// The ranking window.
inline constexpr std::string_view kNobodyRanked = "表示されている人がいません。絞り込みを変えてください。";
inline constexpr std::string_view kRankYearRange =
    "生年は 1800 から 2099 までの数字で入力してください（空欄は制限なし）。";
inline constexpr std::string_view kRankedRecordGone =
    "この人のデータは、順位を付けたあとに削除されたか変更されました。相性ランキングを作り直してください。";
inline constexpr std::string_view kListOutOfDateForReading =
    "ほかのプログラムがこの行のデータを変更しました。一覧を読み直しましたので、行を選び直してください。";
// The list of an initial whose table holds nobody.
std::string nobodyStored(std::string_view initial);
// A search of every initial that found nobody.
std::string nobodyFound(std::string_view text);
// "②" asks before it deletes: the person by name.
std::string confirmDelete(std::string_view name);
// A listed record whose cell cannot be taken into a reading: the table, row, column and cell.
std::string damagedStoredRow(std::string_view initial, int row, std::string_view heading, std::string_view cell);

// Backup and restore from the menu: what is replaced, and the refused rows of a CSV file.
std::string confirmRestore(std::string_view source);
std::string csvRowsRefused(std::string_view summary, const std::vector<std::pair<std::size_t, std::string>>& rows);

// Command-line input
inline constexpr std::string_view kReadingInputNotJson = "入力をJSONとして読めません。";
inline constexpr std::string_view kReadingInputTooLarge =
    "入力が大きすぎます。一つの鑑定の入力は1 MB（--jsonl では1行1 MB）までです。";
inline constexpr std::string_view kReadingInputShape = "入力には person1 と person2 のオブジェクトが必要です。";

// Settings file: a value that is not text in the file's code page; `setting` names
// it as the user knows it, e.g. "年データのフォルダ（NenFile）".
std::string settingUnreadable(std::string_view setting);
// Settings file that is no regular file (a FIFO, a device) or far too large.
std::string settingsFileDamaged();
// A --program-folder without a settings file.
std::string settingsFileMissing(std::string_view folder);

// Year data
std::string uncoveredYear(int year);
std::string yearDataFolderNotSet();
std::string yearDataFolderUnreadable();
std::string yearFileUnreadable(std::string_view path);
std::string yearFileEmpty(std::string_view path);
std::string dayMissing(std::string_view path, int year, int month, int day);
std::string yearFileDamaged(std::string_view path, int record, int item);
std::string yearFileNotAFile(std::string_view path);

// Command-line tool: input the entry windows would not take, and failures nothing else reports
inline constexpr std::string_view kTooLongForField =
    "長すぎて入力欄に入りません。全角なら5文字、半角なら9文字までです。";
inline constexpr std::string_view kUnexpectedFailure = "予期しないエラーのため中止しました。";

}  // namespace tavi::messages
