/*
 * Builds the summary window and fills it from the reading. The member initializer list places the
 * face pictures, the liking totals, the four name boxes and both sides' aspect boxes. The
 * constructor body names the boxes for screen readers, places the title, labels and buttons, and
 * connects them. fill() runs last because it writes into every box placed before it. Closing the
 * window in any way runs the base close handling and then returnToMenu.
 */
#include "gui/results/summary_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <tuple>
#include <utility>

#include "core/results/liking_texts.h"
#include "gui/forms/control_kit.h"
#include "gui/forms/value_boxes.h"
#include "gui/platform/fonts.h"
#include "gui/platform/image_list.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_text.h"
#include "resources/texts/accessible_names.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

namespace {

// Scores are shown in plain decimal, so -3 appears as "-3".
QString number(int16_t value) { return QString::number(value); }

}  // namespace

// Members are initialized in the header's declaration order, which this list follows, so every box
// exists before the body names and fills it.
SummaryWindow::SummaryWindow(ProgramServices& services, std::shared_ptr<const Reading> shown)
    : ResultWindow(ResultWindowKind::Summary, services, std::move(shown)),
      face1_(placeControl(*this, kImage1)),
      face2_(placeControl(*this, kImage2)),
      likingTotal1_(placeControl(*this, kText9)),
      likingTotal2_(placeControl(*this, kText10)),
      surname1_(placeControl(*this, kText23)),
      givenName1_(placeControl(*this, kText25)),
      surname2_(placeControl(*this, kText24)),
      givenName2_(placeControl(*this, kText26)),
      side1_(placeSide(kSide1Boxes, PairSide::First)),
      side2_(placeSide(kSide2Boxes, PairSide::Second)) {
  setFont(windowsFont(kMincho, 9));
  nameSharedBoxes();

  placeTitle(kTitle, windowsFont(kGothic, 14.25));
  // These labels are fixed captions, so no pointer to them is kept.
  for (const auto* label : {&kLabel2, &kLabel3}) placeControl(*this, *label);
  for (const auto* heading : {&kLabel1, &kLabel11}) placeControl(*this, *heading)->setAlignment(Qt::AlignCenter);

  QPushButton* print = placeControl(*this, kCommand4);
  QPushButton* details = placeControl(*this, kCommand1);
  QPushButton* back = placeControl(*this, kCommand2);
  QPushButton* help = placeControl(*this, kCommand3);
  QPushButton* report = placeControl(*this, kReport);
  setPrintHidden({details, back, help, print, report});
  leadWithButtons({details, print, report, back, help});
  connect(print, &QPushButton::clicked, this, &SummaryWindow::print);
  connect(details, &QPushButton::clicked, this, [this] { results().open(ResultWindowKind::Detailed); });
  // Unlike the other windows' hiding buttons, this one closes the window, so closeEvent runs and
  // the menu comes back.
  connect(back, &QPushButton::clicked, this, &QWidget::close);
  connect(help, &QPushButton::clicked, this, &SummaryWindow::showHelp);
  connect(report, &QPushButton::clicked, this, &SummaryWindow::saveReport);

  // Filling comes after all placing and naming, since it writes into every stored box.
  fill();
}

SummaryWindow::SideBoxes SummaryWindow::placeSide(const SideDesign& d, PairSide side) {
  SideBoxes boxes{placeControl(*this, d.liking),           placeControl(*this, d.personality),
                  placeControl(*this, d.personalityScore), placeControl(*this, d.looks),
                  placeControl(*this, d.looksScore),       placeControl(*this, d.reliance),
                  placeControl(*this, d.values),           placeControl(*this, d.sexual),
                  placeControl(*this, d.conversation),     placeControl(*this, d.initiative)};
  // Only the two prose aspects get the smaller 8.25 font, while the rest keep the window's 9.
  for (ProseBox* box : {boxes.values, boxes.sexual}) box->setFont(windowsFont(kMincho, 8.25));
  // The score boxes' names join the aspect name with the kScoreOf caption. These strings must
  // outlive the names array, which holds string_views into them.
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
  // Every name is combined with the side, so a screen reader can tell person 1's boxes from person
  // 2's.
  for (const auto& [box, name] : names) box->setAccessibleName(sideName(name, side));
  return boxes;
}

void SummaryWindow::nameSharedBoxes() {
  const std::pair<QWidget*, QString> names[] = {
      {likingTotal1_, sideName(captions::kLikingTotalName, PairSide::First)},
      {likingTotal2_, sideName(captions::kLikingTotalName, PairSide::Second)},
      {surname1_, sideName(captions::kSurnameName, PairSide::First)},
      {givenName1_, sideName(captions::kGivenNameName, PairSide::First)},
      {surname2_, sideName(captions::kSurnameName, PairSide::Second)},
      {givenName2_, sideName(captions::kGivenNameName, PairSide::Second)},
      {face1_, sideName(captions::kFacePictureName, PairSide::First)},
      {face2_, sideName(captions::kFacePictureName, PairSide::Second)},
  };
  for (const auto& [box, name] : names) box->setAccessibleName(name);
}

void SummaryWindow::fill() {
  const Reading& s = reading();
  // Numbers and pictures first, then person 1's side and person 2's side top to bottom.
  likingTotal1_->display(number(s.scores12.likingTotal));
  likingTotal2_->display(number(s.scores21.likingTotal));
  surname1_->display(qs(s.person1.surname));
  givenName1_->display(qs(s.person1.givenName));
  surname2_->display(qs(s.person2.surname));
  givenName2_->display(qs(s.person2.givenName));
  // A listener hears the liking sentence as the picture's description.
  for (auto [image, side, liking, text] :
       {std::tuple{face1_, PairSide::First, s.scores12.likingTotal, &s.likingText1},
        std::tuple{face2_, PairSide::Second, s.scores21.likingTotal, &s.likingText2}}) {
    // The face is chosen from the side and its liking total, so different totals can show
    // different pictures.
    image->setPicture(services().images.picture(facePictureKey(side, liking)));
    image->setAccessibleDescription(qs(*text));
  }
  fillSide(side1_, PairSide::First);
  fillSide(side2_, PairSide::Second);
}

void SummaryWindow::fillSide(const SideBoxes& boxes, PairSide side) {
  // fillSide reads its side's scores through scoresOf, so the same code serves both columns.
  const ScoreSet& scores = reading().scoresOf(side);
  // The graded phrases for all the aspects are computed once from these scores and then spread
  // over the boxes.
  AspectPhrases p = aspectPhrases(scores, side);
  boxes.liking->display(qs(reading().likingTextOf(side)));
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

// The base handling runs first, and only then does the main menu come back.
void SummaryWindow::closeEvent(QCloseEvent* event) {
  ResultWindow::closeEvent(event);
  returnToMenu();
}

}  // namespace tavi::gui
