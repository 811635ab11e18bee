/*
 * Builds the program's Japanese messages that need values filled in at run time: file paths,
 * years, table initials, row numbers and names. The fixed messages are constants in the header.
 * Each function only joins text. settingUnreadable is reused for the year data folder, so that
 * message reads like those of other settings.
 */
#include "resources/texts/messages.h"

namespace tavi::messages {

std::string confirmRestore(std::string_view source) {
  return "今のデータファイルを「" + std::string(source) +
         "」の内容で置き換えます。今のデータファイルは日付を付けた名前で残します。よろしいですか？";
}

std::string csvRowsRefused(std::string_view summary, const std::vector<std::pair<std::size_t, std::string>>& rows) {
  // At most ten refused rows are listed, each on its own line as row number and reason. With 13
  // entries, the first ten are listed and a last line counts the other 3.
  constexpr std::size_t kShownRows = 10;
  std::string text(summary);
  // rows[i].first is the row number printed before 行目. An empty vector leaves just the summary.
  for (std::size_t i = 0; i < rows.size() && i < kShownRows; ++i)
    text += "\n" + std::to_string(rows[i].first) + "行目：" + rows[i].second;
  if (rows.size() > kShownRows) text += "\nほか " + std::to_string(rows.size() - kShownRows) + " 行";
  return text;
}

std::string nobodyStored(std::string_view initial) {
  return "「" + std::string(initial) + "」の表には、まだ誰も登録されていません。";
}

std::string nobodyFound(std::string_view text) {
  return "姓か名に「" + std::string(text) + "」を含む人は登録されていません。";
}

std::string confirmDelete(std::string_view name) { return std::string(name) + " を削除しますか？"; }

// year is the Western year worked out from the entered era and year. first and last bound the
// years the year data cover.
std::string birthYearOutsideData(int year, int first, int last) {
  return "生年は西暦" + std::to_string(year) + "年になります。鑑定できるのは西暦" + std::to_string(first) + "年から" +
         std::to_string(last) + "年までに生まれた人です。年号と生年を確かめてください。";
}

// Tells the user the program ends, so it fits only a failure that stops the program.
std::string uncoveredYear(int year) {
  return std::to_string(year) +
         "の年のデータがありません。もし、この年の鑑定をしたい場合は新たにこの年のデータを購入してください。"
         "終了します。起動し直して下さい";
}

std::string yearDataFolderNotSet() {
  return "設定ファイル「Tavi.ini」に年データのフォルダ（NenFile）が設定されていません。設定を確かめてください。";
}

std::string settingUnreadable(std::string_view setting) {
  return "設定ファイル「Tavi.ini」の" + std::string(setting) +
         "の値を読めません。ファイルを Shift-JIS か、BOM 付きの UTF-8 で保存し直してください。";
}

std::string damagedStoredRow(std::string_view initial, int row, std::string_view heading, std::string_view cell) {
  return "「" + std::string(initial) + "」の表の" + std::to_string(row) + "行目のデータが壊れています（" +
         std::string(heading) + "「" + std::string(cell) + "」）。この行では鑑定できません。";
}

std::string settingsFileDamaged() {
  return "設定ファイル「Tavi.ini」が壊れています（普通のファイルでないか、大きすぎます）。ファイルを確かめてください。";
}

std::string settingsFileMissing(std::string_view folder) {
  return "フォルダ「" + std::string(folder) + "」に設定ファイル「Tavi.ini」がありません。フォルダを確かめてください。";
}

// Delegates so this message differs from other unreadable settings only in its label.
std::string yearDataFolderUnreadable() { return settingUnreadable("年データのフォルダ（NenFile）"); }

std::string yearFileUnreadable(std::string_view path) {
  return "年データファイル「" + std::string(path) + "」を開けません。ファイルがあるか確かめてください。";
}

std::string yearFileEmpty(std::string_view path) {
  return "年データファイル「" + std::string(path) + "」にデータがありません。";
}

std::string dayMissing(std::string_view path, int year, int month, int day) {
  return "年データファイル「" + std::string(path) + "」に" + std::to_string(year) + "年" + std::to_string(month) +
         "月" + std::to_string(day) + "日のデータがありません。生年月日を確かめてください。";
}

// record and item are printed as given, so callers decide whether they count from one.
std::string yearFileDamaged(std::string_view path, int record, int item) {
  return "年データファイル「" + std::string(path) + "」の" + std::to_string(record) + "件目のデータの" +
         std::to_string(item) + "番目の項目が読めません。ファイルが壊れています。";
}

std::string yearFileNotAFile(std::string_view path) {
  return "年データファイル「" + std::string(path) +
         "」は普通のファイルでないか、大きすぎます。ファイルが壊れています。";
}

}  // namespace tavi::messages
