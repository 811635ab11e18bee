/*
 * Turns CSV bytes into rows for the store. utf8Text enforces the size limit and settles the
 * encoding. parseCsv splits the text into records, and the first record must equal the exported
 * headings. readRow checks each later record and hands it to registerPerson, whose rows arrive
 * through CollectedRows in the caller's vector. importCsv appends those rows with one
 * appendRecords call, and only when no record was refused. importCsvFile reads the file with a
 * byte limit before any of this.
 */
#include "core/store/store_csv_import.h"

#include <optional>

#include "core/chart/chart_rows.h"
#include "core/chart/year_data_error.h"
#include "core/entry/eras.h"
#include "core/platform/bounded_file.h"
#include "core/platform/cp932.h"
#include "core/platform/fixed_text.h"
#include "core/platform/utf8.h"
#include "core/store/blood_type.h"
#include "core/store/csv_text.h"
#include "core/store/data_creation.h"
#include "core/store/store_csv.h"
#include "core/store/stored_chart_row.h"
#include "resources/texts/store_list_texts.h"
#include "resources/texts/store_messages.h"

namespace tavi {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// CSV columns (from 0): the initial, then the list columns 姓 to 性別.
enum Column : std::size_t {
  kInitial,
  kSurname,
  kGivenName,
  kYear,
  kMonth,
  kDay,
  kHour,
  kMinute,
  kBlood,
  kLooks,
  kBirthplace,
  kWork,
  kEldest,
  kSex,
};

std::string_view heading(Column column) { return csvHeadings()[column]; }

// Maps the field a refusal names back to a CSV heading. Year and Era both map to the single year
// column, because the CSV carries the era only implicitly. A value outside the enum yields an
// empty heading.
std::string_view headingOf(EntryField field) {
  switch (field) {
    case EntryField::Surname: return heading(kSurname);
    case EntryField::GivenName: return heading(kGivenName);
    case EntryField::Year:
    case EntryField::Era: return heading(kYear);
    case EntryField::Month: return heading(kMonth);
    case EntryField::Day: return heading(kDay);
    case EntryField::Hour: return heading(kHour);
    case EntryField::Minute: return heading(kMinute);
    case EntryField::WorkSuccess: return heading(kWork);
    case EntryField::Birthplace: return heading(kBirthplace);
    case EntryField::Looks: return heading(kLooks);
    case EntryField::Sex: return heading(kSex);
    case EntryField::BloodType: return heading(kBlood);
    case EntryField::EldestChild: return heading(kEldest);
  }
  return {};
}

// The size is checked before any conversion. Bytes starting with a byte order mark lose it and
// must then be valid UTF-8; they are never tried as CP932. Bytes without the mark are taken as
// they are when valid UTF-8, otherwise converted from CP932. Bytes that fit neither are refused.
std::string utf8Text(std::string_view bytes) {
  if (bytes.size() > kMaxCsvBytes) throw StoreError(StoreError::Kind::CsvRefused, messages::csvTooLarge(kMaxCsvBytes));
  if (bytes.starts_with(kUtf8Bom))
    bytes.remove_prefix(kUtf8Bom.size());
  else if (!isValidUtf8(bytes)) {
    if (auto converted = fromCp932(bytes)) return *converted;
    throw StoreError(StoreError::Kind::CsvRefused, messages::csvUnknownEncoding());
  }
  if (!isValidUtf8(bytes)) throw StoreError(StoreError::Kind::CsvRefused, messages::csvUnknownEncoding());
  return std::string(bytes);
}

// The expected header for the refusal message, joined with commas without any quoting.
std::string headerText() {
  std::string text;
  for (std::string_view h : csvHeadings()) text += (text.empty() ? "" : ",") + std::string(h);
  return text;
}

// Every field must equal its heading exactly, so a header with extra or reordered columns counts
// as no header.
bool isHeader(const CsvRecord& record) {
  if (record.badQuotes || record.fieldCount != kCsvColumnCount) return false;
  for (std::size_t i = 0; i < kCsvColumnCount; ++i)
    if (record.fields[i] != csvHeadings()[i]) return false;
  return true;
}

// Takes the rows registerPerson hands on, for the caller to store them together.
class CollectedRows final : public ChartRowSink {
 public:
  // Only a reference is kept: the vector must outlive this sink.
  explicit CollectedRows(std::vector<TableRow>& rows) : rows_(rows) {}
  void writeChartRows(std::span<const ChartedPerson> persons) override {
    // Each charted person becomes one row keyed by its initial code, with the row contents built
    // by chartRow.
    for (const ChartedPerson& charted : persons)
      rows_.push_back({charted.person.initialCode, chartRow(charted.person, charted.chart)});
  }

 private:
  std::vector<TableRow>& rows_;
};

// The first mark gives code 1 and the second gives code 2. Any other text, the empty one included,
// gives nullopt. For sex, kMaleMark gives 1, which listCells shows again as kMaleMark, so exported
// marks read back unchanged.
template <typename Code>
std::optional<Code> markCode(std::string_view text, std::string_view one, std::string_view two) {
  if (text == one) return static_cast<Code>(1);
  if (text == two) return static_cast<Code>(2);
  return std::nullopt;
}

// The refusal of the texts of a row that no typed box could hold; nullopt when none.
std::optional<std::string> refuseTexts(const std::vector<std::string>& fields) {
  // Columns are checked in the order surname, given name, birthplace, and the first failure is the
  // one reported. Any byte below 0x20, or 0x7f, is refused, so a tab or line break inside a quoted
  // field is refused. Length is counted in UTF-8 characters, not bytes.
  for (Column column : {kSurname, kGivenName, kBirthplace}) {
    const std::string& text = fields[column];
    for (unsigned char c : text)
      if (c < 0x20 || c == 0x7f) return messages::csvControlCharacter(heading(column));
    if (utf8CharCount(text) > kFixedTextLength) return messages::csvTextTooLong(heading(column), kFixedTextLength);
  }
  return std::nullopt;
}

// Checks one record and collects its row; the refusal's message when it fails.
std::optional<std::string> readRow(const YearDataFolder& folder, const CsvRecord& record, CollectedRows& rows) {
  if (record.badQuotes) return messages::csvBadQuotes();
  if (record.fieldCount != kCsvColumnCount) return messages::csvFieldCount(record.fieldCount, kCsvColumnCount);
  const std::vector<std::string>& f = record.fields;
  if (auto refused = refuseTexts(f)) return refused;
  // The year is in the Western calendar, the first era of the entry windows.
  EntryOptions options{std::string(kEras.front().name), Sex{}, BloodType{}, EldestChild{}};
  // BloodTypeCode leaves the code 0 when it does not recognise the text. The accepted texts are
  // gathered at index code minus one, so the message lists them in the order of codes 1 to 4.
  BloodTypeCode(options.bloodType, f[kBlood]);
  if (options.bloodType == 0) {
    std::array<std::string, 4> blood;
    for (int16_t code : {kBloodO, kBloodA, kBloodAB, kBloodB}) BloodTypeText(code, blood[code - 1]);
    return messages::csvMarkRefused(heading(kBlood), {blood[0], blood[1], blood[2], blood[3]});
  }
  auto eldest = markCode<EldestChild>(f[kEldest], texts::kEldestMark, texts::kNotEldestMark);
  if (!eldest) return messages::csvMarkRefused(heading(kEldest), {texts::kEldestMark, texts::kNotEldestMark});
  auto sex = markCode<Sex>(f[kSex], texts::kMaleMark, texts::kFemaleMark);
  if (!sex) return messages::csvMarkRefused(heading(kSex), {texts::kMaleMark, texts::kFemaleMark});
  options.eldestChild = *eldest;
  options.sex = *sex;
  // EntryTexts takes work before birthplace and looks last, unlike the CSV order, where looks
  // comes before birthplace.
  const EntryTexts texts{f[kSurname], f[kGivenName], f[kYear], f[kMonth],      f[kDay],
                         f[kHour],    f[kMinute],    f[kWork], f[kBirthplace], f[kLooks]};
  try {
    // The initial is not checked here: registerPerson checks it and reports InvalidInitial.
    RegisterOutcome outcome = registerPerson(folder, rows, texts, options, f[kInitial]);
    switch (outcome.kind) {
      case RegisterOutcome::Kind::Stored: return std::nullopt;
      case RegisterOutcome::Kind::InvalidInitial:
        return messages::csvFieldRefused(heading(kInitial), messages::kInvalidInitial);
      case RegisterOutcome::Kind::Refused:
        return messages::csvFieldRefused(headingOf(outcome.refusal->field), outcome.refusal->message);
    }
  } catch (const YearDataError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace

std::vector<CsvRowRefusal> readCsvRows(const YearDataFolder& folder, std::string_view bytes,
                                       std::vector<TableRow>& rows) {
  const std::string text = utf8Text(bytes);
  // A few fields past the layout tell a wrong count without keeping a row of endless commas.
  const std::vector<CsvRecord> records = parseCsv(text, kCsvColumnCount + 1);
  if (records.empty() || records.front().line != 1 || !isHeader(records.front()))
    return {{1, messages::csvHeaderDiffers(headerText())}};
  std::vector<CsvRowRefusal> refused;
  CollectedRows collected(rows);
  // Every row is checked even after a refusal, so all refusals are reported together. Rows that
  // pass are still added to rows.
  for (std::size_t i = 1; i < records.size(); ++i)
    if (auto message = readRow(folder, records[i], collected))
      refused.push_back({records[i].line, std::move(*message)});
  return refused;
}

CsvImportResult importCsv(DBase& store, const YearDataFolder& folder, std::string_view bytes) {
  std::vector<TableRow> rows;
  CsvImportResult result;
  result.refused = readCsvRows(folder, bytes, rows);
  // When any row is refused, nothing is stored and stored stays 0; the same holds for a file with
  // only the header.
  if (!result.refused.empty() || rows.empty()) return result;
  store.appendRecords(rows);
  result.stored = rows.size();
  return result;
}

CsvImportResult importCsvFile(DBase& store, const YearDataFolder& folder, const std::string& path) {
  // TooLarge and the other failed statuses both stop the import before any byte is parsed.
  BoundedFile read = readBoundedFile(path, kMaxCsvBytes);
  if (read.status == BoundedFile::Status::TooLarge)
    throw StoreError(StoreError::Kind::CsvRefused, messages::csvTooLarge(kMaxCsvBytes));
  if (read.status != BoundedFile::Status::Read)
    throw StoreError(StoreError::Kind::CsvRefused, messages::csvCannotRead(path));
  return importCsv(store, folder, read.bytes);
}

}  // namespace tavi
