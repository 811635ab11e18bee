#pragma once
// The Japanese texts of the reading and its results, in one place.
// Graded texts are listed from the lowest band to the highest.
#include <array>
#include <cstdint>
#include <string_view>

namespace tavi::texts {

// Experience questions
inline constexpr std::string_view kExperiencePrompt1 = "この男性(1人目)が恋愛経験豊富なら１以上を入力してください。";
inline constexpr std::string_view kExperiencePrompt2 = "この女性(2人目)が恋愛経験豊富なら１以上を入力してください。";
inline constexpr std::string_view kExperienceTitle = "恋愛経験豊富かを入力してね";
inline constexpr std::string_view kExperiencePreset = "0";

// Wavelength marks of the compatibility
inline constexpr std::string_view kSameWavelength = "同波長◎";
inline constexpr std::string_view kOtherWavelength = "別___*";

// Degree of liking: below 0, 0 to 49, 50 to 99, 100 to 149, 150 or more
inline constexpr std::array<std::string_view, 5> kLikingGrades = {
    "相手を嫌いです", "相手を好きでも嫌いでもない", "相手をやや好きです", "相手を好きです", "相手をとても好きです",
};

// Aspect phrases of the summary, four bands each
inline constexpr std::array<std::string_view, 4> kPersonalityPhrases = {
    "性格は嫌い",
    "性格は嫌いでないが好きでもない",
    "性格は気に入ってます",
    "性格はとても気に入ってます",
};
inline constexpr std::array<std::string_view, 4> kLooksPhrases = {
    "容姿はあまり気に入ってません",
    "容姿は好きでも嫌いでもない",
    "容姿は気に入ってます",
    "容姿はとても気に入ってます",
};
inline constexpr std::array<std::string_view, 4> kReliancePhrases = {
    "頼りにならないと思っています",
    "少しだけ頼りになると思ってます",
    "頼りになると思ってます",
    "とても頼りになると思ってます",
};
// Values: person 1's side and person 2's side differ in the upper two bands.
inline constexpr std::array<std::string_view, 4> kValuesPhrasesSide1 = {
    "価値観は気に入ってません",
    "価値観をそれほど気に入ってません",
    "価値観を気に入ってます。相手にワクワクする感じを持っています",
    "価値観をとても気に入ってます。相手にワクワクする感じを強く持っています",
};
inline constexpr std::array<std::string_view, 4> kValuesPhrasesSide2 = {
    "価値観は気に入ってません",
    "価値観をそれほど気に入ってません",
    "価値観を気に入ってます",
    "価値観をとても気に入ってます。相手にワクワクする感じを持っています",
};
inline constexpr std::array<std::string_view, 4> kSexualPhrases = {
    "あまり性的魅力を感じていません",
    "やや性的魅力を感じています",
    "性的魅力を感じています",
    "とても性的魅力を感じています。相手にワクワクする感情を持ってます",
};
inline constexpr std::array<std::string_view, 4> kConversationPhrases = {
    "会話、話題が気に入ってません",
    "会話、話題はやや気に入ってます",
    "会話、話題は気に入ってます",
    "会話、話題はとても気に入ってます",
};
inline constexpr std::array<std::string_view, 4> kInitiativePhrases = {
    "主導権がとれないので不満に思ってます",
    "やや主導権がとれています",
    "主導権がとれるので気が楽です",
    "とても主導権がとれるので快適です",
};

// Prose of the text window: the object named by sex (1 male, 2 female)
inline constexpr std::string_view kPronounMale = "彼";
inline constexpr std::string_view kPronounFemale = "彼女";
inline constexpr std::string_view kNounMale = "男性";
inline constexpr std::string_view kNounFemale = "女性";

// Joins a sentence to the one before it
inline constexpr std::string_view kConnectiveAnd = "そして、";
inline constexpr std::string_view kConnectiveBut = "しかし、";

// Heading: "*[" + subject's full name + "が" + object's full name + "に対して感じていること]"
inline constexpr std::string_view kHeadingOpen = "*[";
inline constexpr std::string_view kHeadingJoin = "が";
inline constexpr std::string_view kHeadingClose = "に対して感じていること]";

// The fixed fragments the prose is built from.
enum Fragment : uint8_t {
  T01 = 1,
  T02,
  T03,
  T04,
  T05,
  T06,
  T07,
  T08,
  T09,
  T10,
  T11,
  T12,
  T13,
  T14,
  T15,
  T16,
  T17,
  T18,
  T19,
  T20,
  T21,
  T22,
  T23,
  T24,
  T25,
  T26,
  T27,
  T28,
  T29,
  T30,
  T31,
  T32,
  T33,
  T34,
  T35,
  T36,
  T37,
  T38,
  T39,
  T40,
  T41,
  T42,
  T43,
  T44,
  T45,
  T46,
  T47,
  T48,
  T49,
  T50,
  T51,
  T52,
  T53,
  T54,
  T55,
  T56,
  T57,
  T58,
  T59,
  T60,
  T61,
  T62,
  T63,
  T64,
  T65,
  T66,
  T67,
  T68,
  T69,
  T70,
  T71,
  T72
};
inline constexpr int kFragmentCount = 72;

std::string_view fragmentText(Fragment label);

// Compatibility verdicts: below 0, 0 to 9, 10 to 49, 50 or more
inline constexpr std::array<std::string_view, 4> kVerdicts = {
    "相性は悪いです。",
    "相性はどちらかといえば良いほうです。",
    "相性は良いです。",
    "相性はとても良いです。",
};

// Bond sentences: distance 0 to 6, 7 to 9, 10 to 13
extern const std::array<std::string_view, 3> kBondSentences;

// Follows the third bond sentence when the two persons' sexes differ.
extern const std::string_view kBondExtraSentence;

// Row names of the detailed grid (column 1), rows 1 to 26; the last is four ideographic spaces.
inline constexpr std::array<std::string_view, 26> kDetailedRowNames = {
    "本人の氏",   "本人の名",   "相手の氏",   "相手の名",   "相手を好きか？", "総合点",     "容姿以外",
    "容姿",       "頼れる",     "かわいい",   "価値観",     "性的魅力",       "会話、話題", "主導権",
    "本人の生年", "本人の生月", "本人の生日", "本人の生時", "本人の生分",     "本人血液型", "本人の容姿",
    "分岐時",     "分岐分",     "本人の性別", "出身地",     "　　　　",
};

// Row names of the compatibility grid (column 1), rows 1 to 10.
inline constexpr std::array<std::string_view, 10> kCompatibilityRowNames = {
    "一人目の氏",       "一人目の名", "二人目の氏", "二人目の名", "相性総合点",
    "頼れる、頼られる", "価値観",     "主導権",     "引力",       "波長",
};

}  // namespace tavi::texts
