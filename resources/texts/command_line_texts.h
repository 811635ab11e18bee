/*
 * Holds the tool's fixed texts in pairs for Japanese and English. Whole help screens are string
 * constants, and failures with run-time values are functions taking a japanese flag. Success texts
 * of store transfers are two tables of function pointers with one layout, so a caller picks a
 * table once and calls through it without branching on language again. The en namespace holds only
 * English wording for failures whose Japanese text is carried elsewhere. The only thing that
 * varies at run time is the caller's choice of language.
 */
#pragma once
// What "--help" prints and what `tavi-cli store` says of a failure or a transfer, in
// Japanese and in English: the tool speaks the language of the locale.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavi::texts {

// Ends in a newline while kFilesHelpJa begins with one. Printed one after the other, they leave a
// single blank line between the two parts.
inline constexpr std::string_view kProgramHelpJa =
    "使い方: tavi [--help] [--version]\n"
    "\n"
    "「ルミナート」: 男性と女性の生年月日などから、二人の相性を鑑定します。\n"
    "\n"
    "  --help     この説明を表示して終了します\n"
    "  --version  版番号を表示して終了します\n";

// Lists the same options as kProgramHelpJa, so a new option has to be added to both.
inline constexpr std::string_view kProgramHelpEn =
    "Usage: tavi [--help] [--version]\n"
    "\n"
    "Luminato (「ルミナート」): a compatibility reading of a man and a woman from their\n"
    "birth data.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// The exit codes stated at the end (0, 1, 2) are promised to users, so the tool's return values
// and this text must change together. Some usage lines are split into adjacent literals, such as
// "[--program-folder " "DIR]". The compiler joins these, so each prints as one line.
inline constexpr std::string_view kToolHelpJa =
    "使い方:\n"
    "  tavi-cli reading [--jsonl] [--program-folder DIR] < input.json\n"
    "  tavi-cli report --pdf FILE [--program-folder DIR] < input.json\n"
    "  tavi-cli chart --year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]\n"
    "  tavi-cli store init|list INITIAL [--json]|find TEXT [--json]|add INITIAL [--store FILE|URL] [--program-folder "
    "DIR]\n"
    "  tavi-cli store update INITIAL NUM [--initial NEW] [--surname SURNAME] [--store FILE|URL] [--program-folder "
    "DIR]\n"
    "  tavi-cli store delete INITIAL NUM [--surname SURNAME] [--store FILE|URL] [--program-folder DIR]\n"
    "  tavi-cli store backup FILE|restore FILE|export FILE [INITIAL] [--sjis]|import FILE [--store FILE|URL] "
    "[--program-folder DIR]\n"
    "  tavi-cli store copy [--from FILE|URL] --to FILE|URL [--store FILE|URL] [--program-folder DIR]\n"
    "  tavi-cli rank INITIAL NUM [--top K] [--experienced1 Y|N] [--experienced2 Y|N] [--json] [--store FILE|URL] "
    "[--program-folder DIR]\n"
    "  tavi-cli --help | --version\n"
    "\n"
    "「ルミナート」の鑑定、年データの日ごとの値、データファイル（頭文字ごとの表）を\n"
    "ウィンドウなしで扱います。\n"
    "\n"
    "  reading  標準入力の JSON（一つ、または --jsonl で一行に一つ）ごとに鑑定を出力します\n"
    "  report   標準入力の JSON 一つの鑑定書を PDF ファイル FILE に書きます\n"
    "  chart    その日の年データの値を、生まれた時刻で補正して出力します\n"
    "  store    データファイルを作る（init）、一覧（list）、姓か名で全頭文字から検索（find）、\n"
    "           登録（add、JSON は標準入力）、削除（delete）、修正（update、JSON は標準入力）、\n"
    "           FILE へのバックアップ（backup）、FILE からの復元（restore、元のファイルは日付付きで残す）、\n"
    "           CSV の書き出し（export、UTF-8、--sjis で Shift-JIS）と読み込み（import、全員か誰も登録しない）、\n"
    "           別のファイルかサーバーへのコピー（copy、空のコピー先に全表をコピーして一行ずつ照合）\n"
    "  rank     相性ランキング: 頭文字 INITIAL の表の行番号 NUM の人と、データファイルの異性全員との\n"
    "           相性を、相性総合点の高い順に出力します（--top で上位 K 人、--json で一行に一人の JSON）。\n"
    "           --experienced1 は男性の、--experienced2 は女性の恋愛経験（Y か N、既定は N）\n"
    "  --store FILE|URL      「Tavi.ini」の DataFile の代わりに使うデータファイル、または\n"
    "                        サーバーのデータベース（postgresql://ホスト名/データベース名）。\n"
    "                        パスワードは ~/.pgpass か PGPASSWORD で渡します\n"
    "  --program-folder DIR  「Tavi.ini」、データファイル、「Data」のあるフォルダ\n"
    "\n"
    "終了コード: 0 成功、1 使い方の誤り、2 入力を受け付けなかったか失敗した。\n";

// Mirrors kToolHelpJa's usage block line for line. Only the descriptions below it are worded
// differently.
inline constexpr std::string_view kToolHelpEn =
    "Usage:\n"
    "  tavi-cli reading [--jsonl] [--program-folder DIR] < input.json\n"
    "  tavi-cli report --pdf FILE [--program-folder DIR] < input.json\n"
    "  tavi-cli chart --year Y --month M --day D [--hour H --minute MI] [--program-folder DIR]\n"
    "  tavi-cli store init|list INITIAL [--json]|find TEXT [--json]|add INITIAL [--store FILE|URL] [--program-folder "
    "DIR]\n"
    "  tavi-cli store update INITIAL NUM [--initial NEW] [--surname SURNAME] [--store FILE|URL] [--program-folder "
    "DIR]\n"
    "  tavi-cli store delete INITIAL NUM [--surname SURNAME] [--store FILE|URL] [--program-folder DIR]\n"
    "  tavi-cli store backup FILE|restore FILE|export FILE [INITIAL] [--sjis]|import FILE [--store FILE|URL] "
    "[--program-folder DIR]\n"
    "  tavi-cli store copy [--from FILE|URL] --to FILE|URL [--store FILE|URL] [--program-folder DIR]\n"
    "  tavi-cli rank INITIAL NUM [--top K] [--experienced1 Y|N] [--experienced2 Y|N] [--json] [--store FILE|URL] "
    "[--program-folder DIR]\n"
    "  tavi-cli --help | --version\n"
    "\n"
    "Luminato (「ルミナート」) readings, the year data of a day and the pair store\n"
    "(one table per initial), without windows.\n"
    "\n"
    "  reading  one reading per JSON object on standard input (one per line with --jsonl)\n"
    "  report   the report (鑑定書) of the one reading on standard input, as the PDF file FILE\n"
    "  chart    the year data of a day, the sign corrected for the time of birth\n"
    "  store    create (init), list, find by surname or given name over every initial (find),\n"
    "           add or update (the person as JSON on standard input) or delete;\n"
    "           back up to FILE (backup), restore from FILE (restore, keeping the former store\n"
    "           with a date), export a CSV (UTF-8, --sjis for Shift-JIS) or import one (all or none),\n"
    "           copy to another file or server (copy: every table into an empty store, compared\n"
    "           row for row)\n"
    "  rank     the compatibility ranking: the person of row NUM of the table of initial INITIAL\n"
    "           with every stored person of the other sex, best suited first (--top: the first K;\n"
    "           --json: one JSON object per line); --experienced1 is the man's and --experienced2\n"
    "           the woman's experience in love (Y or N, N when not given)\n"
    "  --store FILE|URL      the store file, or the database on a server\n"
    "                        (postgresql://host/dbname), instead of DataFile of \"Tavi.ini\";\n"
    "                        the password comes from ~/.pgpass or PGPASSWORD\n"
    "  --program-folder DIR  the folder holding \"Tavi.ini\", the store and \"Data\"\n"
    "\n"
    "Exit status: 0 success, 1 usage error, 2 input refused or a failure.\n";

// Where the files lie; both programs print it after their own part.
inline constexpr std::string_view kFilesHelpJa =
    "\n"
    "ファイル: プログラムのフォルダに「Tavi.ini」があれば、そこにある「Tavi.ini」、\n"
    "データファイル「Tavi.db」、年データの「Data」を使います。インストールした\n"
    "プログラムでは、「Tavi.ini」と「Tavi.db」を利用者ごとのフォルダ\n"
    "$XDG_DATA_HOME/tavi（既定は ~/.local/share/tavi）に置き、初めての起動で作ります。\n"
    "年データはインストール先の share/tavi/Data から読みます。「Tavi.ini」で\n"
    "Manual=1 とすると、DataFile と NenFile にデータファイルと年データのフォルダを\n"
    "フルパスで指定できます。\n";

// Begins with a newline, like the Japanese version, so it can be appended directly to either help
// text.
inline constexpr std::string_view kFilesHelpEn =
    "\n"
    "Files: when the program's own folder holds \"Tavi.ini\", the program uses the\n"
    "\"Tavi.ini\", the store \"Tavi.db\" and the year data \"Data\" there. Installed, it\n"
    "keeps \"Tavi.ini\" and \"Tavi.db\" in a folder of each user, $XDG_DATA_HOME/tavi\n"
    "(~/.local/share/tavi by default), made at the first start, and reads the year\n"
    "data from the installation's share/tavi/Data. With Manual=1 in \"Tavi.ini\",\n"
    "DataFile and NenFile give the store and the year data folder as full paths.\n";

// What `tavi-cli store` says of a failure; japanese chooses the language.
std::string storeNoRecord(bool japanese, std::string_view initial, int32_t num);
// Returns a built std::string because it embeds the caller's row and surname. The surname is
// bracketed only in the Japanese form.
std::string storeSurnameDiffers(bool japanese, std::string_view initial, int32_t num, std::string_view surname);
std::string storeRecordChanged(bool japanese, std::string_view initial, int32_t num);
// field names the refused input. message is used only by the Japanese form.
std::string storeInputRefused(bool japanese, std::string_view field, std::string_view message);
// The functions below take nothing but the flag and return string_view to literals or to constants
// with static storage. The result therefore stays valid after the call.
std::string_view storeInputNotJson(bool japanese);
std::string_view storeInputTooLarge(bool japanese);
std::string_view outputNotWritten(bool japanese);
std::string_view spoolNotWritten(bool japanese);
std::string_view storeInvalidInitial(bool japanese);
std::string_view storeEmptySearchText(bool japanese);

// What `tavi-cli rank` says of the person to rank and of the persons it left out.
std::string rankPersonDamaged(bool japanese, std::string_view initial, int32_t num);
// count is the number of persons left out because their data are damaged.
std::string rankLeftOut(bool japanese, std::size_t count);

// The headings of the ranking's columns, in the order `tavi-cli rank` writes them.
inline constexpr std::array<std::string_view, 12> kRankHeadings = {
    "頭文字",   "行番号", "氏名",       "生年月日", "相性総合点",   "相性",
    "縁の距離", "縁",     "好きな程度", "性格",     "好かれる程度", "相手から見た性格"};

// The English of the store's and the year data's failures, whose Japanese messages
// come with them (StoreError, YearDataError).
namespace en {
// Quotes the Tavi.ini key DataFile as it is written in the file. NenFile is quoted the same way in
// kYearFolderNotSet, because users must find these names in the settings file.
inline constexpr std::string_view kStoreFileNotSet = "no store file is set in \"Tavi.ini\" (DataFile)";
inline constexpr std::string_view kStoreNotOpened = "the store is not open";
inline constexpr std::string_view kStoreCannotOpen = "the store file cannot be opened, read or created";
inline constexpr std::string_view kStoreMissing = "the store file is gone";
// Says nothing was done, so it suits only a replacement detected before any write.
inline constexpr std::string_view kStoreReplaced = "the store file was replaced; nothing was done";
inline constexpr std::string_view kStoreNotAFile = "the store's path names no file";
inline constexpr std::string_view kStoreNotADatabase = "the store file is no store, or is damaged";
inline constexpr std::string_view kStoreDamaged = "the store file is damaged";
inline constexpr std::string_view kStoreTableRefused = "no table has that initial";
inline constexpr std::string_view kStoreTextRefused = "a text holds a line break or another control character";
inline constexpr std::string_view kStoreTableMissing = "the store lacks the table of that initial";
inline constexpr std::string_view kStoreTableLayout = "the table of that initial lacks a column";
inline constexpr std::string_view kStoreReadOnly = "the store file cannot be written";
inline constexpr std::string_view kStoreDiskFull = "the disk is full";
inline constexpr std::string_view kStoreBusy = "another program is using the store; try again later";
// Repeats the address form given in the --store line of both tool help texts. Changing the
// accepted form means changing all three.
inline constexpr std::string_view kStoreAddressRefused =
    "the store's address cannot be used: write it as postgresql://host/dbname, with no password in it";
inline constexpr std::string_view kStoreUnreachable =
    "the store's server cannot be reached; check that it runs, the network and the address";
inline constexpr std::string_view kStoreConflict =
    "other programs are writing the store at the same time; try again later";
inline constexpr std::string_view kStoreNumOutOfRange = "the table's row numbers (Num) are out of range";
inline constexpr std::string_view kStoreOrderFull = "the table is full";
inline constexpr std::string_view kStoreAlreadyExists = "the store file exists already";
inline constexpr std::string_view kStoreFailed = "reading or writing the store failed";
// Promises nothing was restored, so it fits only a file rejected before the store is replaced.
inline constexpr std::string_view kStoreNotAStore = "the file is no store of this program; nothing was restored";
inline constexpr std::string_view kStoreCannotWrite = "the file cannot be written";
inline constexpr std::string_view kStoreNotShiftJis = "a text has no Shift-JIS form; nothing was written";
// One text covers both an oversized file and an unknown encoding, so the user is not told which of
// the two applied.
inline constexpr std::string_view kStoreCsvRefused = "the file is too large or in neither UTF-8 nor Shift-JIS";
inline constexpr std::string_view kYearUncovered = "no year data covers that year";
inline constexpr std::string_view kYearFolderNotSet = "no year data folder is set in \"Tavi.ini\" (NenFile)";
inline constexpr std::string_view kYearFolderUnreadable =
    "the year data folder (NenFile) of \"Tavi.ini\" cannot be read, or \"Tavi.ini\" is damaged";
inline constexpr std::string_view kYearUnreadable = "the year data file cannot be read";
inline constexpr std::string_view kYearEmpty = "the year data file holds no record";
inline constexpr std::string_view kYearMissingDay = "the year data file lacks that day";
inline constexpr std::string_view kYearDamaged = "the year data file is damaged";
}  // namespace en
// What `tavi-cli store backup|restore|export|import` says when it succeeds or imports
// nothing, in Japanese and in English.
struct StoreTransferTexts {
  // Each member receives a captureless lambda converted to a plain function pointer. That lets
  // both tables below be constexpr aggregates of the same shape.
  std::string (*backedUp)(std::string_view file);
  // kept may be empty. Both languages then leave out the clause about the kept former store.
  std::string (*restored)(std::string_view source, std::string_view kept);
  std::string (*exported)(std::string_view file);
  std::string (*imported)(std::size_t count);
  // refusedRows is the number of rows the all-or-nothing import refused. With any refused row,
  // nothing was stored.
  std::string (*nothingImported)(std::size_t refusedRows);
  // rows is 64-bit so it can count every row of every table of the copied store.
  std::string (*copied)(std::string_view from, std::string_view to, std::uint64_t rows);
};

// Initializers must follow member order: backedUp, restored, exported, imported, nothingImported,
// copied. Aggregate initialization is positional, and swapping two lambdas with the same signature
// would still compile.
inline constexpr StoreTransferTexts kStoreTransferJa = {
    [](std::string_view file) { return "データファイルを「" + std::string(file) + "」にバックアップしました。"; },
    [](std::string_view source, std::string_view kept) {
      // Example: source "b.db" with empty kept gives only the first sentence. A non-empty kept
      // adds a second sentence naming it.
      return "データファイルを「" + std::string(source) + "」から復元しました。" +
             (kept.empty() ? std::string() : "元のデータファイルは「" + std::string(kept) + "」に残しました。");
    },
    [](std::string_view file) { return "「" + std::string(file) + "」に書き出しました。"; },
    [](std::size_t count) { return std::to_string(count) + " 人を登録しました。"; },
    [](std::size_t refusedRows) {
      // States that nothing was registered whatever refusedRows is. It is meant only for an import
      // that stored no row.
      return std::to_string(refusedRows) + " 行を受け付けなかったため、何も登録していません。";
    },
    [](std::string_view from, std::string_view to, std::uint64_t rows) {
      // The Japanese puts the count between the two file names while the English puts it first, so
      // each sentence must be edited on its own.
      return "「" + std::string(from) + "」の " + std::to_string(rows) + " 人を「" + std::string(to) +
             "」にコピーし、一人ずつ照合しました。";
    },
};

// Same member order as kStoreTransferJa. The sentences start in lower case, like the tool's other
// English texts.
inline constexpr StoreTransferTexts kStoreTransferEn = {
    [](std::string_view file) { return "backed up the store to " + std::string(file); },
    [](std::string_view source, std::string_view kept) {
      // Example: source "a.db" and kept "k.db" give "restored the store from a.db; the former
      // store is kept as k.db".
      return "restored the store from " + std::string(source) +
             (kept.empty() ? std::string() : "; the former store is kept as " + std::string(kept));
    },
    [](std::string_view file) { return "exported to " + std::string(file); },
    [](std::size_t count) { return "imported " + std::to_string(count) + " persons"; },
    [](std::size_t refusedRows) { return "imported nothing: " + std::to_string(refusedRows) + " rows refused"; },
    [](std::string_view from, std::string_view to, std::uint64_t rows) {
      // rows is printed in full through std::to_string of the 64-bit count.
      return "copied " + std::to_string(rows) + " persons from " + std::string(from) + " to " + std::string(to) +
             " and compared them row for row";
    },
};

}  // namespace tavi::texts
