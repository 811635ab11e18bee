#pragma once
// What one person (the subject) feels about the other (the object), and the
// compatibility of the pair.
#include <cstdint>
#include <string>

namespace tavi {

struct ScoreSet {
  int16_t bloodScore = 0;
  int16_t cuteScore = 0;          // かわいい
  int16_t relianceScore = 0;      // 頼れる
  int16_t sexualScore = 0;        // 性的魅力
  int16_t conversationScore = 0;  // 会話、話題
  int16_t valuesScore = 0;        // 価値観
  int16_t initiativeScore = 0;    // 主導権
  int16_t looksScore = 0;         // 容姿
  int16_t likingTotal = 0;        // 総合点, 相手を好きな程度
  int16_t personalityScore = 0;   // 容姿以外
  int16_t seiStep = 0;            // (sign O - sign S) into 0..11
  int16_t touyouStep = 0;         // (group S - group O) into 0..4
  int16_t objectLooks = 0;        // O's looks grade

  bool operator==(const ScoreSet&) const = default;
};

struct CompatibilitySet {
  int16_t bloodCompat = 0;
  int16_t relianceRelation = 0;    // 頼れる、頼られる
  int16_t valuesCompat = 0;        // 価値観
  int16_t initiativeRelation = 0;  // 主導権
  int16_t compatTotal = 0;         // 相性総合点
  int16_t syuDistance = 0;         // 引力
  std::string wavelengthLabel;     // 波長

  bool operator==(const CompatibilitySet&) const = default;
};

}  // namespace tavi
