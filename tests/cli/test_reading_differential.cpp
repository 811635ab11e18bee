// 20,000 pairs drawn from a fixed seed read by the built tavi-cli, compared block by block
// with the digests of what the tool gave when they were recorded: any change to a score, a
// phrase, a text or a refusal of any pair shows as a block that differs.
//
// TAVI_RECORD_READINGS=1 writes the digests anew (only when a change of output is meant).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_folder.h"
#include "temp_folder.h"
#include "year_data_fixture.h"

namespace tavi {
namespace {

constexpr int kPairs = 20000;
constexpr int kBlock = 20;

// splitmix64: the same numbers on every machine and compiler.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // lo..hi, and now and then one step outside, so that refusals are read too.
  int around(int lo, int hi) { return below(50) == 0 ? (below(2) ? lo - 1 : hi + 1) : lo + below(hi - lo + 1); }
  template <typename T, std::size_t N>
  const T& of(const std::array<T, N>& values) {
    return values[static_cast<std::size_t>(below(N))];
  }

 private:
  std::uint64_t state_;
};

constexpr std::array<const char*, 8> kSurnames{"山田", "鈴木", "佐藤", "高橋", "田中", "渡辺", "伊藤", "ヤマモト"};
constexpr std::array<const char*, 8> kGivenNames{"太郎", "花子", "一郎", "和子", "翔", "さくら", "ケン", "美咲"};
constexpr std::array<const char*, 4> kPlaces{"東京都", "大阪府", "北海道", ""};

std::string person(Draw& d) {
  std::ostringstream p;
  p << R"({"surname": ")" << d.of(kSurnames) << R"(", "givenName": ")" << d.of(kGivenNames) << '"';
  const bool yearData = d.below(4) == 0;  // the day looked up in the year data, else the chart given
  if (yearData) {
    bool showa = d.below(2) == 0;  // 1962 as 昭和37, 2000 as 西暦
    p << R"(, "era": ")" << (showa ? "昭和" : "西暦") << R"(", "year": ")" << (showa ? 37 : 2000) << '"';
  } else {
    p << R"(, "era": "西暦", "year": ")" << 1900 + d.below(120) << '"';
  }
  p << R"(, "month": ")" << d.around(1, 12) << R"(", "day": ")" << d.around(1, 28) << '"' << R"(, "hour": ")"
    << d.below(24) << R"(", "minute": ")" << d.below(60) << '"' << R"(, "birthplace": ")" << d.of(kPlaces) << '"'
    << R"(, "sex": )" << 1 + d.below(2) << R"(, "bloodType": )" << 1 + d.below(4) << R"(, "eldestChild": )"
    << 1 + d.below(2) << R"(, "workSuccess": ")" << d.around(1, 5) << R"(", "looks": ")" << d.around(1, 5) << '"';
  if (!yearData) {
    static constexpr std::array<const char*, 11> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
    static constexpr std::array<const char*, 3> kRows{"X", "Y", "Z"};
    p << R"(, "chart": {"seiNumber": ")" << 1 + d.below(12) << R"(", "touyouCode": ")" << d.of(kLetters)
      << R"(", "syuCode": ")" << d.of(kRows) << 1 + d.below(9) << R"("})";
  }
  p << '}';
  return p.str();
}

std::string pairInput(Draw& d) {
  std::ostringstream pair;
  pair << R"({"person1": )" << person(d) << R"(, "person2": )" << person(d);
  static constexpr std::array<const char*, 5> kAnswers{"0", "1", "3", "", "いいえ"};
  if (d.below(3)) pair << R"(, "experienced1": ")" << d.of(kAnswers) << '"';
  if (d.below(3)) pair << R"(, "experienced2": ")" << d.of(kAnswers) << '"';
  pair << '}';
  return pair.str();
}

// FNV-1a, 64 bits, as 16 hexadecimal digits.
std::string digest(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

std::vector<std::string> lines(const std::string& path) {
  std::vector<std::string> all;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

TEST(ReadingDifferential, EveryPairReadsAsItDidWhenRecorded) {
  test::ProgramFolder program;
  program.addEmptyStore();
  for (int year : {1962, 2000}) test::writeYearFile(program.data(), year, test::wholeYear(year));
  test::TempFolder scratch;

  Draw draw(20261214);
  std::vector<std::string> inputs;
  {
    std::ofstream in(scratch.file("pairs.jsonl"));
    for (int i = 0; i < kPairs; ++i) in << inputs.emplace_back(pairInput(draw)) << '\n';
  }
  std::string command = std::string(TAVI_CLI) + " reading --jsonl --program-folder " + program.str() + " < " +
                        scratch.file("pairs.jsonl") + " > " + scratch.file("readings.jsonl");
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  std::vector<std::string> outputs = lines(scratch.file("readings.jsonl"));
  ASSERT_EQ(outputs.size(), static_cast<std::size_t>(kPairs));
  // A missing day's message names the year data file, in this run's temporary folder.
  for (std::string& output : outputs)
    for (std::size_t at; (at = output.find(program.str())) != std::string::npos;)
      output.replace(at, program.str().size(), "<program>");

  std::vector<std::string> digests;
  for (int start = 0; start < kPairs; start += kBlock) {
    std::string block;
    for (int i = start; i < start + kBlock; ++i) block += outputs[static_cast<std::size_t>(i)] + '\n';
    digests.push_back(digest(block));
  }
  if (std::getenv("TAVI_RECORD_READINGS")) {
    std::ofstream out(TAVI_READING_DIGESTS);
    for (const auto& d : digests) out << d << '\n';
    GTEST_SKIP() << "recorded " << TAVI_READING_DIGESTS;
  }

  std::vector<std::string> recorded = lines(TAVI_READING_DIGESTS);
  ASSERT_EQ(recorded.size(), digests.size());
  int differing = 0;
  for (std::size_t b = 0; b < digests.size(); ++b) {
    if (digests[b] == recorded[b]) continue;
    if (++differing > 3) continue;  // the first blocks say enough
    std::string shown;
    for (std::size_t i = b * kBlock; i < (b + 1) * kBlock; ++i) shown += inputs[i] + "\n  → " + outputs[i] + "\n";
    ADD_FAILURE() << "pairs " << b * kBlock << ".." << (b + 1) * kBlock - 1 << " read differently:\n" << shown;
  }
  EXPECT_EQ(differing, 0) << "blocks of " << kBlock << " pairs that differ";
}

}  // namespace
}  // namespace tavi
