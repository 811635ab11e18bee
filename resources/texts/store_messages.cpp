#include "resources/texts/store_messages.h"

#include <cstdint>
#include <limits>

namespace tavi::messages {

std::string registerDestination(std::string_view name, std::string_view initial, std::string_view kana) {
  std::string text = std::string(name) + " を " + std::string(initial);
  if (!kana.empty()) text += "（" + std::string(kana) + "）";
  return text + "に";
}

std::string registeredAt(std::string_view name, std::string_view initial, int32_t num) {
  return std::string(name) + " を " + std::string(initial) + " の " + std::to_string(num) + " 番に登録しました";
}

namespace {

std::string quoted(std::string_view text) { return "「" + std::string(text) + "」"; }

std::string tableOf(std::string_view path, std::string_view name) {
  return "データファイル" + quoted(path) + "の頭文字" + quoted(name) + "の表";
}

// The largest row number: Num is a 32-bit integer.
const std::string kNumLimit = std::to_string(std::numeric_limits<int32_t>::max());

}  // namespace

std::string storeFileNotSet() {
  return "設定ファイル「Tavi.ini」にデータファイル（DataFile）が設定されていません。設定を確かめてください。";
}

std::string storeNotOpened() { return "データファイルが開かれていません。"; }

std::string storeCannotOpen(std::string_view path) {
  return "データファイル" + quoted(path) + "を開けません。ファイルがあるか確かめてください。";
}

std::string storeUnreadable(std::string_view path) {
  return "データファイル" + quoted(path) + "を読み込めません。ファイルを読み取る権限があるか確かめてください。";
}

std::string storeMissing(std::string_view path) {
  return "データファイルが見つかりません。" + quoted(path) +
         "は、このプログラムが使い始めてから削除されたか、名前を変えられました。";
}

std::string storeReplaced(std::string_view path) {
  return "データファイルが置き換えられました。" + quoted(path) +
         "は、このプログラムが使い始めてから別のファイルに置き換えられています。何もせずに中止しました。"
         "もう一度操作すると、新しいファイルを使います。";
}

std::string storeNotAFile(std::string_view path) {
  return quoted(path) +
         "はフォルダなどでファイルではないため、データファイルとして使えません。"
         "設定ファイル「Tavi.ini」のデータファイル（DataFile）を確かめてください。";
}

std::string storeNotADatabase(std::string_view path) {
  return "データファイル" + quoted(path) + "はデータファイルではないか、壊れています。";
}

std::string storeDamaged(std::string_view path) { return "データファイル" + quoted(path) + "が壊れています。"; }

std::string storeReadOnly(std::string_view path) {
  return "データファイル" + quoted(path) + "に書き込めません。読み取り専用になっていないか確かめてください。";
}

std::string storeDiskFull(std::string_view path) {
  return "ディスクに空きがないため、データファイル" + quoted(path) + "に書き込めません。";
}

std::string storeBusy(std::string_view path) {
  return "データファイル" + quoted(path) + "はほかのプログラムが使用中です。しばらくしてからもう一度操作してください。";
}

std::string storeFailed(std::string_view path, std::string_view detail) {
  return "データファイル" + quoted(path) + "の読み書きに失敗しました（" + std::string(detail) + "）。";
}

std::string storeTableRefused(std::string_view name) {
  return "頭文字" + quoted(name) + "の表はありません。頭文字を確かめてください。";
}

std::string storeTableMissing(std::string_view path, std::string_view name) {
  return "データファイル" + quoted(path) + "に頭文字" + quoted(name) + "の表がありません。";
}

std::string storeTableLayout(std::string_view path, std::string_view name) {
  return tableOf(path, name) + "の形式が正しくありません。";
}

std::string storeTableFull(std::string_view path, std::string_view name) {
  return tableOf(path, name) + "はいっぱいです。行番号（Num）が上限の" + kNumLimit +
         "に達しているため、これ以上登録できません。";
}

std::string storeOrderFull(std::string_view path, std::string_view name) {
  return tableOf(path, name) +
         "はいっぱいです。最後の行の並び順（Seq）が上限に達しているため、これ以上登録できません。";
}

std::string storeTooManyRows(std::string_view path, std::string_view name) {
  return tableOf(path, name) + "は行数が行番号（Num）の上限の" + kNumLimit + "を超えているため、番号を振り直せません。";
}

std::string storeLastNumOutOfRange(std::string_view path, std::string_view name) {
  return tableOf(path, name) +
         "の最後の行の行番号（Num）が範囲外のため、次の番号を付けられません。"
         "一覧を表示すると番号が振り直されます。";
}

std::string storeAlreadyExists(std::string_view path) {
  return "データファイル" + quoted(path) + "はすでにあります。上書きせずにそのまま使います。";
}

std::string storeCannotCreate(std::string_view path) {
  return "データファイル" + quoted(path) + "を作れません。フォルダがあり、書き込めるか確かめてください。";
}

std::string storeTextRefused(std::string_view column) {
  return quoted(column) +
         "に改行などの制御文字が含まれているため、登録できません。改行のない文字で入力し直してください。";
}

}  // namespace tavi::messages
