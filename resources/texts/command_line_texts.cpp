/*
 * Builds the command-line tool's failure messages in either language. Each public function takes a
 * flag choosing Japanese or English and assembles its text from the caller's table initial, row
 * number, surname or count. The helpers in the unnamed namespace hold the shared row phrasing, so
 * every message names a stored person the same way. A few Japanese texts come from messages
 * instead of being written here, so the tool shows the same words as the windows.
 */
#include "resources/texts/command_line_texts.h"

#include "resources/texts/messages.h"
#include "resources/texts/store_messages.h"

namespace tavi::texts {
namespace {

// Wraps text in Japanese corner brackets. Only the Japanese messages use it; the English ones
// leave names unquoted.
std::string quoted(std::string_view text) { return "「" + std::string(text) + "」"; }

// The caller appends the particle and predicate, so the same phrase can serve as subject or object
// in the Japanese sentences.
std::string rowJa(std::string_view initial, int32_t num) {
  return "頭文字" + quoted(initial) + "の表の行番号" + std::to_string(num) + "の人";
}

// English counterpart: rowEn("A", 3) yields "row 3 of the table of initial A".
std::string rowEn(std::string_view initial, int32_t num) {
  return "row " + std::to_string(num) + " of the table of initial " + std::string(initial);
}

}  // namespace

std::string rankPersonDamaged(bool japanese, std::string_view initial, int32_t num) {
  if (japanese) return rowJa(initial, num) + "のデータが壊れているため、相性ランキングを作れません。";
  return "the data of " + rowEn(initial, num) + " are damaged; no ranking can be made for them";
}

// count is printed as given, zero included. Callers choose whether to report a count of zero at
// all.
std::string rankLeftOut(bool japanese, std::size_t count) {
  if (japanese) return "データが壊れている " + std::to_string(count) + " 人を除きました。";
  return "left out " + std::to_string(count) + " persons whose data are damaged";
}

std::string storeNoRecord(bool japanese, std::string_view initial, int32_t num) {
  if (japanese)
    return "頭文字" + quoted(initial) + "の表に行番号" + std::to_string(num) +
           "の人はいません。一覧を表示して行番号を確かめてください。";
  return "there is no " + rowEn(initial, num) + "; list the table to check the numbers";
}

std::string storeSurnameDiffers(bool japanese, std::string_view initial, int32_t num, std::string_view surname) {
  if (japanese)
    return rowJa(initial, num) + "の姓は" + quoted(surname) +
           "ではありません。何も変更しませんでした。一覧を表示して行番号を確かめてください。";
  return "the surname of " + rowEn(initial, num) + " is not " + std::string(surname) +
         "; nothing was changed. List the table to check the numbers";
}

std::string storeRecordChanged(bool japanese, std::string_view initial, int32_t num) {
  if (japanese) return rowJa(initial, num) + "は、ほかのプログラムが変更しました。何も変更しませんでした。";
  return "another program changed " + rowEn(initial, num) + "; nothing was changed";
}

// Only the Japanese form carries the caller's message. The English form names just the field, so
// message needs to make sense only in Japanese.
std::string storeInputRefused(bool japanese, std::string_view field, std::string_view message) {
  if (japanese) return std::string(message) + " (" + std::string(field) + ")";
  return "the value of " + std::string(field) + " is refused, as the entry windows refuse it";
}

// The Japanese side returns the shared constant from messages. Changing that constant changes both
// the windows' text and the tool's text.
std::string_view storeInputNotJson(bool japanese) {
  return japanese ? messages::kReadingInputNotJson : "the input is not JSON";
}

std::string_view storeInputTooLarge(bool japanese) {
  return japanese ? "入力が大きすぎます。一人分の入力は1 MBまでです。" : "the input is larger than 1 MB";
}

std::string_view outputNotWritten(bool japanese) {
  return japanese ? "標準出力に書き込めませんでした。出力先のディスクの空きなどを確かめてください。"
                  : "standard output could not be written (is the disk full?)";
}

std::string_view spoolNotWritten(bool japanese) {
  return japanese
             ? "一覧を一時ファイルに書き込めませんでした。一時フォルダ（TMPDIR）のディスクの空きを確かめてください。"
             : "the listing could not be written to a temporary file (is TMPDIR full?)";
}

std::string_view storeInvalidInitial(bool japanese) {
  // The English lists the initials in table order, as "A, I, U, ... WA, WO".
  return japanese ? messages::kInvalidInitial : "the initial is none of the list (A, I, U, ... WA, WO)";
}

std::string_view storeEmptySearchText(bool japanese) {
  return japanese ? "検索する文字がありません。姓か名の一部を指定してください。"
                  : "the search text is empty; give a part of a surname or given name";
}

}  // namespace tavi::texts
