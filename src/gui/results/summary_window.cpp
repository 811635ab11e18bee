#include "gui/results/summary_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <tuple>
#include <utility>

#include "core/results/liking_texts.h"
#include "core/state/reading_state.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/platform/fonts.h"
#include "gui/platform/image_list.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

// The boxes of one side, top to bottom: the liking sentence, then one row per aspect
// (3120 to 6000 twips), personality and looks with their scores beside them.
struct SummaryWindow::SideDesign {
  Control<ValueBox> liking, personality, personalityScore, looks, looksScore, reliance;
  Control<ProseBox> values, sexual;
  Control<ValueBox> conversation, initiative;
};

namespace {

constexpr int16_t kHelpTopic = 4;

// Person 1's side is the left column (x 0 to 3975), person 2's the right one (x 5400 to 9630).
constexpr SummaryWindow::SideDesign kSide1Design{
    {"Text1", {0, 2640, 3975, 360}}, {"Text2", {0, 3120, 3330, 390}},    {"Text19", {3360, 3120, 600, 390}},
    {"Text3", {0, 3600, 3330, 390}}, {"Text21", {3360, 3600, 600, 390}}, {"Text4", {0, 4080, 3960, 390}},
    {"Text5", {0, 4560, 3960, 450}}, {"Text6", {0, 5040, 3960, 450}},    {"Text7", {0, 5520, 3960, 390}},
    {"Text8", {0, 6000, 3960, 390}},
};
constexpr SummaryWindow::SideDesign kSide2Design{
    {"Text11", {5400, 2640, 4215, 360}}, {"Text12", {5400, 3120, 3600, 390}}, {"Text20", {9030, 3120, 600, 390}},
    {"Text13", {5400, 3600, 3600, 390}}, {"Text22", {9030, 3600, 600, 390}},  {"Text14", {5400, 4080, 4230, 390}},
    {"Text15", {5400, 4560, 4230, 450}}, {"Text16", {5400, 5040, 4230, 450}}, {"Text17", {5400, 5520, 4230, 390}},
    {"Text18", {5400, 6000, 4230, 390}},
};

constexpr Control<QLabel> kTitle{"Label4", {3000, 120, 1800, 450}, captions::kSummaryTitle};
constexpr Control<PictureBox> kImage1{"Image1", {360, 0, 2250, 2250}};
constexpr Control<PictureBox> kImage2{"Image2", {6960, 0, 2250, 2250}};
constexpr Control<ValueBox> kText23{"Text23", {3000, 600, 1740, 360}};
constexpr Control<ValueBox> kText25{"Text25", {3000, 1080, 1740, 360}};
constexpr Control<ValueBox> kText24{"Text24", {4800, 600, 1740, 360}};
constexpr Control<ValueBox> kText26{"Text26", {4800, 1080, 1740, 360}};
constexpr Control<QLabel> kLabel1{"Label1", {3000, 1650, 1860, 510}, captions::kHeFeels};
constexpr Control<QLabel> kLabel11{"Label11", {5040, 1650, 1860, 510}, captions::kSheFeels};
constexpr Control<QLabel> kLabel2{"Label2", {1440, 2340, 1440, 270}, captions::kDegreeOfLiking};
constexpr Control<QLabel> kLabel3{"Label3", {6720, 2340, 1440, 270}, captions::kDegreeOfLiking};
constexpr Control<ValueBox> kText9{"Text9", {2880, 2280, 660, 360}};
constexpr Control<ValueBox> kText10{"Text10", {5400, 2280, 660, 360}};
constexpr Control<QPushButton> kCommand4{"Command4", {4020, 3120, 1350, 600}, captions::kPrintThis};
constexpr Control<QPushButton> kCommand1{"Command1", {4020, 3960, 1350, 600}, captions::kDetails};
constexpr Control<QPushButton> kCommand2{"Command2", {4020, 4800, 1350, 600}, captions::kBackToMenu};
constexpr Control<QPushButton> kCommand3{"Command3", {4020, 6000, 1350, 450}, captions::kHelpButton};
// In the button column's gap above "ヘルプ", as high as it.
constexpr Control<QPushButton> kReport{"cmdKanteisyo", {4020, 5475, 1350, 450}, captions::kReportButton};

QString number(int16_t value) { return QString::number(value); }

}  // namespace

SummaryWindow::SummaryWindow(ProgramServices& services)
    : ResultWindow("Form17", captions::kSummaryCaption, 9660, 6720, kHelpTopic, services),
      image1_(placeControl(*this, kImage1)),
      image2_(placeControl(*this, kImage2)),
      text9_(placeControl(*this, kText9)),
      text10_(placeControl(*this, kText10)),
      text23_(placeControl(*this, kText23)),
      text25_(placeControl(*this, kText25)),
      text24_(placeControl(*this, kText24)),
      text26_(placeControl(*this, kText26)),
      side1_(placeSide(kSide1Design, kSide1)),
      side2_(placeSide(kSide2Design, kSide2)) {
  setFont(windowsFont(kMincho, 9));
  nameSharedBoxes();

  placeTitle(kTitle, windowsFont(kGothic, 14.25));
  for (const auto* label : {&kLabel2, &kLabel3}) placeControl(*this, *label);
  for (const auto* heading : {&kLabel1, &kLabel11}) placeControl(*this, *heading)->setAlignment(Qt::AlignCenter);

  QPushButton* print = placeControl(*this, kCommand4);
  QPushButton* details = placeControl(*this, kCommand1);
  QPushButton* back = placeControl(*this, kCommand2);
  QPushButton* help = placeControl(*this, kCommand3);
  QPushButton* report = placeControl(*this, kReport);
  setPrintHidden({details, back, help, print, report});
  connect(print, &QPushButton::clicked, this, &SummaryWindow::print);
  connect(details, &QPushButton::clicked, this, [this] { results().open(ResultWindowKind::Detailed); });
  connect(back, &QPushButton::clicked, this, &QWidget::close);
  connect(help, &QPushButton::clicked, this, &SummaryWindow::showHelp);
  connect(report, &QPushButton::clicked, this, &SummaryWindow::saveReport);

  fill();
}

SummaryWindow::SideBoxes SummaryWindow::placeSide(const SideDesign& d, int side) {
  SideBoxes boxes{placeControl(*this, d.liking),           placeControl(*this, d.personality),
                  placeControl(*this, d.personalityScore), placeControl(*this, d.looks),
                  placeControl(*this, d.looksScore),       placeControl(*this, d.reliance),
                  placeControl(*this, d.values),           placeControl(*this, d.sexual),
                  placeControl(*this, d.conversation),     placeControl(*this, d.initiative)};
  for (ProseBox* box : {boxes.values, boxes.sexual}) box->setFont(windowsFont(kMincho, 8.25));
  const std::string personalityScore = std::string(captions::kPersonalityName) + std::string(captions::kScoreOf);
  const std::string looksScore = std::string(captions::kLooksName) + std::string(captions::kScoreOf);
  const std::pair<QWidget*, std::string_view> names[] = {
      {boxes.liking, captions::kLikingName},
      {boxes.personality, captions::kPersonalityName},
      {boxes.personalityScore, personalityScore},
      {boxes.looks, captions::kLooksName},
      {boxes.looksScore, looksScore},
      {boxes.reliance, captions::kRelianceName},
      {boxes.values, captions::kValuesName},
      {boxes.sexual, captions::kSexualName},
      {boxes.conversation, captions::kConversationName},
      {boxes.initiative, captions::kInitiativeName},
  };
  for (const auto& [box, name] : names) box->setAccessibleName(sideName(name, side));
  return boxes;
}

void SummaryWindow::nameSharedBoxes() {
  const std::pair<QWidget*, QString> names[] = {
      {text9_, sideName(captions::kLikingTotalName, kSide1)},  {text10_, sideName(captions::kLikingTotalName, kSide2)},
      {text23_, sideName(captions::kSurnameName, kSide1)},     {text25_, sideName(captions::kGivenNameName, kSide1)},
      {text24_, sideName(captions::kSurnameName, kSide2)},     {text26_, sideName(captions::kGivenNameName, kSide2)},
      {image1_, sideName(captions::kFacePictureName, kSide1)}, {image2_, sideName(captions::kFacePictureName, kSide2)},
  };
  for (const auto& [box, name] : names) box->setAccessibleName(name);
}

void SummaryWindow::fill() {
  const ReadingState& s = state();
  // Numbers and pictures first, then person 1's side and person 2's side top to bottom.
  text9_->display(number(s.scores12.likingTotal));
  text10_->display(number(s.scores21.likingTotal));
  text23_->display(qs(s.person1.surname));
  text25_->display(qs(s.person1.givenName));
  text24_->display(qs(s.person2.surname));
  text26_->display(qs(s.person2.givenName));
  // A listener hears the liking sentence as the picture's description.
  for (auto [image, side, liking, text] : {std::tuple{image1_, kSide1, s.scores12.likingTotal, &s.likingText1},
                                           std::tuple{image2_, kSide2, s.scores21.likingTotal, &s.likingText2}}) {
    image->setPicture(services().images.picture(facePictureKey(side, liking)));
    image->setAccessibleDescription(qs(*text));
  }
  fillSide(side1_, kSide1);
  fillSide(side2_, kSide2);
}

void SummaryWindow::fillSide(const SideBoxes& boxes, int side) {
  const ReadingState& s = state();
  const ScoreSet& scores = side == kSide1 ? s.scores12 : s.scores21;
  AspectPhrases p = aspectPhrases(scores, side);
  boxes.liking->display(qs(side == kSide1 ? s.likingText1 : s.likingText2));
  boxes.personality->display(qs(p.personality));
  boxes.personalityScore->display(number(scores.personalityScore));
  boxes.looks->display(qs(p.looks));
  boxes.looksScore->display(number(scores.looksScore));
  boxes.reliance->display(qs(p.reliance));
  boxes.values->display(qs(p.values));
  boxes.sexual->display(qs(p.sexual));
  boxes.conversation->display(qs(p.conversation));
  boxes.initiative->display(qs(p.initiative));
}

void SummaryWindow::closeEvent(QCloseEvent* event) {
  ResultWindow::closeEvent(event);
  returnToMenu();
}

}  // namespace tavi::gui
