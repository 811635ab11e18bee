#pragma once
// The captions and labels of the windows, in one place.
#include <array>
#include <string_view>

namespace tavi::captions {

// Standard buttons
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kYes = "はい";
inline constexpr std::string_view kNo = "いいえ";
inline constexpr std::string_view kCancel = "キャンセル";
inline constexpr std::string_view kRetry = "再試行";

// Main menu Form11
inline constexpr std::string_view kMainCaption = "「ルミナート」Ver5";
inline constexpr std::string_view kMenuFile = "ルミノート鑑定(&A)";
inline constexpr std::string_view kMenuNew = "データをファイルに書く（&N）";
inline constexpr std::string_view kMenuNewNoFile = "データをファイルに書かない(&M)";
inline constexpr std::string_view kMenuOpen = "データをファイルから入力(&O)";
inline constexpr std::string_view kMenuQuit = "終了(&Q)";
inline constexpr std::string_view kMenuBackup = "バックアップ(&B)...";
inline constexpr std::string_view kMenuRestore = "バックアップから復元(&R)...";
inline constexpr std::string_view kMenuExport = "CSVファイルに書き出す(&E)...";
inline constexpr std::string_view kMenuImport = "CSVファイルから読み込む(&I)...";
// The file dialogs of the store's files.
inline constexpr std::string_view kBackupTitle = "データファイルのバックアップ";
inline constexpr std::string_view kRestoreTitle = "復元するバックアップを選んでください";
inline constexpr std::string_view kExportTitle = "CSVファイルに書き出す";
inline constexpr std::string_view kImportTitle = "読み込むCSVファイルを選んでください";
inline constexpr std::string_view kStoreFileFilter = "データファイル (*.db *.bak)";
inline constexpr std::string_view kAnyFileFilter = "すべてのファイル (*)";
inline constexpr std::string_view kCsvUtf8Filter = "CSV UTF-8 BOM付き (*.csv)";
inline constexpr std::string_view kCsvShiftJisFilter = "CSV Shift-JIS (*.csv)";
inline constexpr std::string_view kBackupNamePrefix = "Tavi バックアップ ";
inline constexpr std::string_view kExportNamePrefix = "Tavi データ ";
inline constexpr std::string_view kBackupProgress = "バックアップしています…";
inline constexpr std::string_view kImportProgress = "読み込んでいます…";
inline constexpr std::string_view kMakeData = "ﾃﾞｰﾀ作成(&D)";
inline constexpr std::string_view kHelp = "鑑定の手順ヘルプ（&H)";
inline constexpr std::string_view kPrint = "印刷(&P)";
inline constexpr std::string_view kProduct = "製品説明(&S)";

// Buttons the windows share
inline constexpr std::string_view kNext = "次へ";
inline constexpr std::string_view kBackToMenu = "メニューへ戻る";
inline constexpr std::string_view kHelpButton = "ヘルプ";
inline constexpr std::string_view kQuitButton = "終了";
inline constexpr std::string_view kPrintThis = "この印刷";
inline constexpr std::string_view kPrintButton = "印刷";
inline constexpr std::string_view kClose = "閉じる";

// Person entry Form1 and Form2
inline constexpr std::string_view kForm1Caption =
    "１人目（男性）のデータを入力してね。入力したらボタンをクリックしてね";
inline constexpr std::string_view kForm2Caption = "2人目（女性）のデータを入力してね。入力したらボタン押してね！";

// Labels of the ten text fields, in tab order; person 2's window differs in three.
inline constexpr std::array<std::string_view, 10> kForm1FieldLabels = {
    "１人目の名前の姓は？",
    "１人目の名前の名は？",
    "生年は？（生まれた年を昭和の半角2桁の数字で入力してね）",
    "生月は？（生まれた月を半角の数字で２桁以内で入力してね）",
    "生日は？（生まれた日を半角の数字で２桁以内で入力してね）",
    "生時は？（生まれた時を半角の数字で０から２４以内で入力してね）",
    "生分は？（生まれた分を半角の数字で０から５９以内で入力してね）",
    "仕事の成功度(1から5の半角の数字で。５が最良、４がやや良、３が普通、２がやや悪い、１が最悪）",
    "出生地は？（生まれた都道府県名を入力してね）",
    "容姿は?（１から５の半角の数字で。５が最良、４がやや良、３が普通、２がやや悪い、１が最悪）",
};
inline constexpr std::array<std::string_view, 10> kForm2FieldLabels = {
    "2人目の名前の姓は？",
    "2人目の名前の名は？",
    kForm1FieldLabels[2],
    kForm1FieldLabels[3],
    kForm1FieldLabels[4],
    kForm1FieldLabels[5],
    kForm1FieldLabels[6],
    "仕事の成功度（1から5の半角の数字で。5が最良、４がやや良、３が普通、２がやや悪い、1が最悪、）",
    kForm1FieldLabels[8],
    "容姿は?（１から５の数字で。５が最良。４がやや良。３が普通。２がやや悪い。１が最悪）",
};
inline constexpr std::string_view kEraNote =
    "生年を昭和以外で入力したい場合は下の該当する年号の白丸をクリックしてから左欄に半角の数字で入力してね";
inline constexpr std::string_view kSexFrame = "性別は？";
inline constexpr std::string_view kMale = "男";
inline constexpr std::string_view kFemale = "女";
inline constexpr std::string_view kBloodFrame = "血液型は？";
inline constexpr std::array<std::string_view, 4> kBloodTypes = {"O", "A", "AB", "B"};
inline constexpr std::string_view kEldestFrame = "長男又は長女？";
inline constexpr std::string_view kEldest = "長男又は長女";
inline constexpr std::string_view kNotEldest = "それ以外";

// Sample persons the entry windows open with
inline constexpr std::string_view kSampleSurname = "山田";
inline constexpr std::string_view kSampleMaleName = "太郎";
inline constexpr std::string_view kSampleFemaleName = "花子";
inline constexpr std::string_view kSampleBirthplace1 = "埼玉県";
inline constexpr std::string_view kSampleBirthplace2 = "北海道";

// Initial selection Form15
inline constexpr std::string_view kInitialCaption = "名前の頭文字の入力";
inline constexpr std::string_view kInitialQuestion = "の名前の姓の頭文字を選んでください。";
inline constexpr std::string_view kNotEnteredData = "データ";

// Summary Form17
inline constexpr std::string_view kSummaryCaption = "「ルミナート」概略鑑定結果";
inline constexpr std::string_view kSummaryTitle = "概略鑑定";
// The two headings are shown on two lines each, broken between their phrases.
inline constexpr std::string_view kHeFeels = "彼が彼女に対して\n感じていること";
inline constexpr std::string_view kSheFeels = "彼女が彼に対して\n感じていること";
inline constexpr std::string_view kDegreeOfLiking = "相手を好きな程度";
inline constexpr std::string_view kDetails = "詳細";
// The report of the reading, from the summary (and Ctrl+S in every result window)
inline constexpr std::string_view kReportButton = "鑑定書(&K)";
inline constexpr std::string_view kSaveReportCaption = "鑑定書の保存";
inline constexpr std::string_view kReportNotSaved = "鑑定書を保存できませんでした。\n";

// Detailed grid Form6
inline constexpr std::string_view kDetailedCaption = "「ルミナート」詳細鑑定（数値化）";
inline constexpr std::string_view kDetailedTitle = "詳細鑑定";
inline constexpr std::string_view kTextThis = "この文章化";
inline constexpr std::string_view kCompatibility = "相性判断";

// Text window Form7
inline constexpr std::string_view kTextCaption = "文章化";

// Compatibility window Form10 (its caption and title are kCompatibility)
inline constexpr std::string_view kProseHeading = "＜文章化＞";

// Stored records Form12 and the reading from the store (six ideographic spaces in the caption)
inline constexpr std::string_view kStoredCaption = "ファイルからデータを　　　　　　入力";
inline constexpr std::string_view kStoredGuide =
    "（１）①②下の表からデータを選択した後（選択されたデータの番号が自動的に右ボックスに入力される）、"
    "（２）右側の処理したいボタンを押してね";
// The guide while the list could not be read anew after a change.
inline constexpr std::string_view kStoredGuideStale =
    "一覧を読み直せませんでした。表示中の一覧は古いため、②では削除できません。②を押すと一覧を読み直します。";
inline constexpr std::string_view kTakeRow = "①この番号の行データで鑑定";
inline constexpr std::string_view kDeleteRow = "②この番号の行データを削除";
inline constexpr std::string_view kEditRow = "③この番号の行データを修正";
inline constexpr std::string_view kFindLabel = "姓か名の一部で検索";
// Where the listed persons are kept, after the search row: a file, or a server's database.
inline constexpr std::string_view kStoreOnFile = "ファイル：";
inline constexpr std::string_view kStoreOnServer = "サーバー：";
inline constexpr std::string_view kFindButton = "検索";
// Where the list shows its initial, while it shows found persons of every initial.
inline constexpr std::string_view kFoundMark = "検索";
// The data-creation window opened by "③" on a stored person.
inline constexpr std::string_view kEditCaptionPrefix = "データを修正してね。修正したら「登録」をクリックしてね：";
inline constexpr std::string_view kCloseWithoutSaving = "修正せずに閉じる";
inline constexpr std::string_view kStoredPerson1 = "一人目（男性）";

// 相性ランキング: the menu command, the person it ranks and its window.
inline constexpr std::string_view kMenuRanking = "相性ランキング(&A)";
inline constexpr std::string_view kRankedPerson = "順位を付ける人";
inline constexpr std::string_view kRankingCaption = "相性ランキング";
inline constexpr std::string_view kRankingSubject = " さんと異性全員の相性";  // after the person's name
inline constexpr std::string_view kBirthYearFilter = "生年";
inline constexpr std::string_view kYearRangeDash = "～";
inline constexpr std::string_view kInitialFilter = "頭文字";
inline constexpr std::string_view kAllInitials = "すべて";
inline constexpr std::string_view kFilterButton = "絞り込み(&F)";
inline constexpr std::string_view kSortLabel = "並べ替え";
inline constexpr std::string_view kDefaultOrder = "相性の順（既定）";
inline constexpr std::string_view kReverseOrder = "逆順(&V)";
inline constexpr std::string_view kReadPairButton = "鑑定(&A)";
inline constexpr std::string_view kExportRankingButton = "CSV書き出し(&E)";
inline constexpr std::string_view kRankCountSuffix = " 人";
inline constexpr std::string_view kRankingProgress = "相性を計算しています…";
inline constexpr std::string_view kRankingPrintHeading = "相性ランキング印刷";
inline constexpr std::string_view kRankingExportTitle = "相性ランキングの書き出し";
inline constexpr std::string_view kRankingExportPrefix = "相性ランキング ";
inline constexpr std::string_view kStoredPerson2 = "２人目（女性）";
// The list printout: font 2 is ＭＳ 明朝 10 points bold; the heading at the left, what is listed
// and the print date at the right, the page number centred below.
inline constexpr std::string_view kListPrintAbort = "ｷｬﾝｾﾙ";
inline constexpr std::string_view kListPrintJob = "「ルミナート」";
inline constexpr std::string_view kListPrintFont = R"(/fn"ＭＳ 明朝"/fz"10"/fb1/fi0/fu0/fk0/fs2)";
inline constexpr std::string_view kListPrintHeading = "データ一覧印刷";
inline constexpr std::string_view kListPrintTable = "の表";         // after the initial: "KA（か）の表"
inline constexpr std::string_view kListPrintDate = "yyyy年M月d日";  // the print date, as QDate writes it
inline constexpr std::string_view kListPrintFooter = "/c/f2/pﾍﾟｰｼﾞ/n";

// Help viewer
inline constexpr std::string_view kHelpCaption = "「ルミナート」ヘルプ";

// Printing without a printer
inline constexpr std::string_view kSavedAsPdf =
    "プリンターが見つからないため、印刷する画面をPDFファイルに保存しました。\n";
inline constexpr std::string_view kPdfNotSaved = "プリンターが見つからず、PDFファイルも保存できませんでした。\n";

// Printing many pages: the progress window (%1 the page being made, %2 the pages)
inline constexpr std::string_view kPrintProgress = "印刷しています（%1 / %2 ページ）";
inline constexpr std::string_view kPrintCancel = "キャンセル";
inline constexpr std::string_view kPrintCancelled = "印刷を中止しました。";

// Data creation frmInputTavi
inline constexpr std::string_view kDataCreationCaption = "データを入力してね。入力したらボタンをクリックしてね";
inline constexpr std::string_view kInitialBoxNote = "英語大文字で入力してね！（または一覧の中からえらんでね）";
inline constexpr std::string_view kRegister = "登録";
// The sample the boxes show again after each stored person
inline constexpr std::string_view kNextSampleSurname = "鈴木";
inline constexpr std::string_view kNextSampleName = "一郎";

}  // namespace tavi::captions
