/*
 * Builds the Japanese messages about the person store, backup and restore, and CSV import and
 * export, each as a new std::string made from fixed text and the caller's values. Most store
 * messages name their target through storeNamed, which picks file or server-database wording from
 * the address prefix that isServerAddress checks, and wraps the address in 「」 through quoted.
 * Table messages add one more step through tableOf. The only state is kNumLimit, a constant string
 * built once at start-up.
 */
#include "resources/texts/store_messages.h"

#include <cstdint>
#include <limits>
#include <string>

namespace tavi::messages {

// Kana is optional. With name "X", initial "KA" and kana "か" the result is "X を KA（か）に". With an
// empty kana it is "X を KAに", with no empty brackets.
std::string registerDestination(std::string_view name, std::string_view initial, std::string_view kana) {
  std::string text = std::string(name) + " を " + std::string(initial);
  if (!kana.empty()) text += "（" + std::string(kana) + "）";
  return text + "に";
}

// Num is printed as a plain decimal. Name "X", initial "KA" and num 7 give "X を KA の 7 番に登録しました".
std::string registeredAt(std::string_view name, std::string_view initial, int32_t num) {
  return std::string(name) + " を " + std::string(initial) + " の " + std::to_string(num) + " 番に登録しました";
}

namespace {

// Wraps a value in the corner brackets 「」, so a path or name that contains spaces still reads as
// one unit inside the sentence.
std::string quoted(std::string_view text) { return "「" + std::string(text) + "」"; }

// The store as messages name it: a file by its path, a server's database by its address.
std::string storeNamed(std::string_view address) {
  return (isServerAddress(address) ? "サーバーのデータベース" : "データファイル") + quoted(address);
}

// Path "a.db" and name "KA" give "データファイル「a.db」の頭文字「KA」の表", which the table messages below extend.
std::string tableOf(std::string_view path, std::string_view name) {
  return storeNamed(path) + "の頭文字" + quoted(name) + "の表";
}

// The largest row number: Num is a 32-bit integer.
const std::string kNumLimit = std::to_string(std::numeric_limits<int32_t>::max());

}  // namespace

bool isServerAddress(std::string_view address) {
  return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::string storeFileNotSet() {
  return "設定ファイル「Tavi.ini」にデータファイル（DataFile）が設定されていません。設定を確かめてください。";
}

std::string storeNotOpened() { return "データファイルが開かれていません。"; }

std::string storeCannotOpen(std::string_view path) {
  return storeNamed(path) + "を開けません。ファイルがあるか確かめてください。";
}

std::string storeUnreadable(std::string_view path) {
  return storeNamed(path) + "を読み込めません。ファイルを読み取る権限があるか確かめてください。";
}

// The raw path is quoted here rather than passed through storeNamed, so the wording always speaks
// of a data file, even for a server address.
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
  return storeNamed(path) + "はデータファイルではないか、壊れています。";
}

std::string storeDamaged(std::string_view path) { return storeNamed(path) + "が壊れています。"; }

std::string storeReadOnly(std::string_view path) {
  return storeNamed(path) + "に書き込めません。読み取り専用になっていないか確かめてください。";
}

std::string storeDiskFull(std::string_view path) {
  return "ディスクに空きがないため、" + storeNamed(path) + "に書き込めません。";
}

std::string storeBusy(std::string_view path) {
  return storeNamed(path) + "はほかのプログラムが使用中です。しばらくしてからもう一度操作してください。";
}

// Detail goes in unchanged between full-width parentheses. An empty detail leaves "（）" in the
// text.
std::string storeFailed(std::string_view path, std::string_view detail) {
  return storeNamed(path) + "の読み書きに失敗しました（" + std::string(detail) + "）。";
}

// Unlike storeTableMissing, this names only the initial and not the store, so it needs no path.
std::string storeTableRefused(std::string_view name) {
  return "頭文字" + quoted(name) + "の表はありません。頭文字を確かめてください。";
}

std::string storeTableMissing(std::string_view path, std::string_view name) {
  return storeNamed(path) + "に頭文字" + quoted(name) + "の表がありません。";
}

std::string storeTableLayout(std::string_view path, std::string_view name) {
  return tableOf(path, name) + "の形式が正しくありません。";
}

// kNumLimit spells out the int32_t maximum, 2147483647, so the user sees the actual ceiling rather
// than a vague "full".
std::string storeTableFull(std::string_view path, std::string_view name) {
  return tableOf(path, name) + "はいっぱいです。行番号（Num）が上限の" + kNumLimit +
         "に達しているため、これ以上登録できません。";
}

std::string storeOrderFull(std::string_view path, std::string_view name) {
  return tableOf(path, name) +
         "はいっぱいです。最後の行の並び順（Seq）が上限に達しているため、これ以上登録できません。";
}

// This uses the same kNumLimit ceiling as storeTableFull, here as the row count that can no longer
// be renumbered.
std::string storeTooManyRows(std::string_view path, std::string_view name) {
  return tableOf(path, name) + "は行数が行番号（Num）の上限の" + kNumLimit + "を超えているため、番号を振り直せません。";
}

std::string storeLastNumOutOfRange(std::string_view path, std::string_view name) {
  return tableOf(path, name) +
         "の最後の行の行番号（Num）が範囲外のため、次の番号を付けられません。"
         "一覧を表示すると番号が振り直されます。";
}

std::string storeAlreadyExists(std::string_view path) {
  return storeNamed(path) + "はすでにあります。上書きせずにそのまま使います。";
}

std::string storeCannotCreate(std::string_view path) {
  return storeNamed(path) + "を作れません。フォルダがあり、書き込めるか確かめてください。";
}

std::string storeTextRefused(std::string_view column) {
  return quoted(column) +
         "に改行などの制御文字が含まれているため、登録できません。改行のない文字で入力し直してください。";
}

std::string storeCannotWriteFile(std::string_view path) {
  return "ファイル" + quoted(path) + "を書き込めません。フォルダがあり、書き込めるか確かめてください。";
}

std::string storeCopyDiskFull(std::string_view path) {
  return "ディスクに空きがないため、ファイル" + quoted(path) + "を書き込めません。";
}

std::string storeOutputNotAFile(std::string_view path) {
  return quoted(path) +
         "はフォルダや装置などで普通のファイルではないため、書き込めません。別のファイル名を指定してください。";
}

std::string storeCopyDamaged(std::string_view path) {
  return "書き込んだファイル" + quoted(path) + "の検査で誤りが見つかりました。ファイルは残していません。";
}

std::string storeBackupOverStore(std::string_view path) {
  return quoted(path) + "は使用中のデータファイルそのものです。バックアップは別のファイルに保存してください。";
}

std::string storeRestoreNotAFile(std::string_view path) {
  return quoted(path) + "は普通のファイルではないため、復元に使えません。";
}

// The limit is shown in whole MB by integer division. For example, 67108864 bytes shows as 64, and
// any limit under 1048576 bytes shows as 0.
std::string storeRestoreTooLarge(std::string_view path, std::uint64_t limitBytes) {
  return quoted(path) + "は大きすぎるため（" + std::to_string(limitBytes / (1024 * 1024)) +
         " MB まで）、このプログラムのデータファイルとは考えられません。復元しませんでした。";
}

std::string storeRestoreNotADatabase(std::string_view path) {
  return quoted(path) + "はこのプログラムのデータファイルではありません。復元しませんでした。";
}

std::string storeRestoreDamaged(std::string_view path) {
  return quoted(path) + "は壊れているため、復元に使えません。復元しませんでした。";
}

std::string storeNoTables(std::string_view path) {
  return quoted(path) + "には頭文字の表が一つもありません。このプログラムのデータファイルではありません。";
}

std::string storeForeignObject(std::string_view path, std::string_view name) {
  return quoted(path) + "には、このプログラムのデータファイルにない表など" + quoted(name) + "があります。";
}

std::string storeMissingColumn(std::string_view path, std::string_view table, std::string_view column) {
  return tableOf(path, table) + "に列" + quoted(column) + "がないか、その形式が違います。";
}

std::string storeTableDefinition(std::string_view path, std::string_view table) {
  return tableOf(path, table) + "の定義が、このプログラムの作る表と違います。";
}

std::string storeMissingTable(std::string_view path, std::string_view table) {
  return quoted(path) + "には頭文字" + quoted(table) +
         "の表がありません。このプログラムのデータファイルではないか、一部が失われています。";
}

std::string csvNotShiftJis(std::string_view text) {
  return quoted(text) + "には Shift-JIS で書けない文字があります。UTF-8 で書き出してください。何も書き出していません。";
}

// This uses the same truncating MB conversion as storeRestoreTooLarge.
std::string csvTooLarge(std::uint64_t limitBytes) {
  return "CSV ファイルが大きすぎます（" + std::to_string(limitBytes / (1024 * 1024)) +
         " MB まで）。分けてから読み込んでください。何も登録していません。";
}

std::string csvCannotRead(std::string_view path) {
  return "CSV ファイル" + quoted(path) + "を読めません。普通のファイルがあり、読み取れるか確かめてください。";
}

std::string csvUnknownEncoding() {
  return "CSV ファイルの文字コードが UTF-8 でも Shift-JIS でもありません。何も登録していません。";
}

std::string csvHeaderDiffers(std::string_view expected) {
  return "1 行目が見出しの行ではありません。見出しは" + quoted(expected) + "です。何も登録していません。";
}

std::string csvBadQuotes() { return "引用符（\"）の使い方が正しくありません。"; }

// Both counts are printed as plain decimals. For example, 30 fields against 32 expected reads
// "列の数が 30 です。32 列にしてください。".
std::string csvFieldCount(std::size_t count, std::size_t expected) {
  return "列の数が " + std::to_string(count) + " です。" + std::to_string(expected) + " 列にしてください。";
}

// Puts the quoted column heading and ": " in front of a field-level message, so an import error
// says which column failed.
std::string csvFieldRefused(std::string_view heading, std::string_view message) {
  return quoted(heading) + ": " + std::string(message);
}

// Joins the allowed marks with the ideographic comma "、" and no leading separator. For example,
// {"男", "女"} gives "男、女". An empty list leaves nothing between the spaces.
std::string csvMarkRefused(std::string_view heading, std::initializer_list<std::string_view> marks) {
  std::string allowed;
  for (std::string_view mark : marks) allowed += (allowed.empty() ? "" : "、") + std::string(mark);
  return quoted(heading) + "は " + allowed + " のどれかにしてください。";
}

std::string csvTextTooLong(std::string_view heading, std::size_t maxCharacters) {
  return quoted(heading) + "は " + std::to_string(maxCharacters) + " 文字までです。";
}

std::string csvControlCharacter(std::string_view heading) {
  return quoted(heading) + "に改行などの制御文字が含まれているため、登録できません。";
}

}  // namespace tavi::messages

namespace tavi::messages {

// storeNamed is still reachable in this reopened namespace because the unnamed namespace above
// belongs to the same translation unit.
std::string storeUnreachable(std::string_view address, std::string_view detail) {
  return storeNamed(address) + "に接続できません（" + std::string(detail) +
         "）。サーバーが動いているか、ネットワークとアドレスを確かめてください。";
}

std::string storeConflict(std::string_view address) {
  return storeNamed(address) + "にほかのプログラムが同時に書き込んでいます。しばらくしてからもう一度操作してください。";
}

std::string storeAddressRefused(std::string_view address) {
  return "データベースのアドレス" + quoted(address) +
         "を読み取れません。「postgresql://ホスト名/データベース名」の形で書いてください。";
}

// This takes no argument, so the address with its password is never copied into the message.
std::string storePasswordInAddress() {
  return "データベースのアドレスにパスワードが書かれています。パスワードはアドレスに書かず、~/.pgpass か環境変数 "
         "PGPASSWORD で渡してください。";
}

std::string storeServerNotUtf8(std::string_view address, std::string_view encoding) {
  return storeNamed(address) + "の文字コードが " + std::string(encoding) +
         " です。UTF8 で作ったデータベースを使ってください。";
}

std::string storeRestoreOnServer(std::string_view address) {
  return storeNamed(address) +
         "はサーバーのデータベースのため、ここからは復元できません。「tavi-cli store copy」で移してください。";
}

// This is worded for the target of a copy, so it passes the target's address through storeNamed,
// just as storeCopyDiffers does.
std::string storeCopyTargetNotEmpty(std::string_view address) {
  return "コピー先の" + storeNamed(address) + "には記録があります。空のデータベースかファイルを指定してください。";
}

std::string storeCopyDiffers(std::string_view address, std::string_view table) {
  return "コピー先の" + storeNamed(address) + "の頭文字" + quoted(table) + "の表が、コピー元と一致しません。";
}

}  // namespace tavi::messages
