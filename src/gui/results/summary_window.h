#pragma once
// The summary reading window Form17: for each side the degree of liking as a number,
// a sentence and a face picture, and a graded phrase for seven aspects. Closing it in
// any way brings the main menu back and unloads every result window.
#include "gui/forms/control_kit.h"
#include "gui/forms/result_window.h"
#include "resources/texts/window_texts.h"

namespace tavi::gui {

class PictureBox;
class ProseBox;
class ValueBox;

class SummaryWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // The boxes of one side, top to bottom: the liking sentence, then one row per aspect
  // (3120 to 6000 twips), personality and looks with their scores beside them.
  struct SideDesign {
    Control<ValueBox> liking, personality, personalityScore, looks, looksScore, reliance;
    Control<ProseBox> values, sexual;
    Control<ValueBox> conversation, initiative;
  };

  // Person 1's side is the left column (x 0 to 3975), person 2's the right one (x 5400 to 9630).
  static constexpr SideDesign kSide1Boxes{
      {"Text1", {0, 2640, 3975, 360}}, {"Text2", {0, 3120, 3330, 390}},    {"Text19", {3360, 3120, 600, 390}},
      {"Text3", {0, 3600, 3330, 390}}, {"Text21", {3360, 3600, 600, 390}}, {"Text4", {0, 4080, 3960, 390}},
      {"Text5", {0, 4560, 3960, 450}}, {"Text6", {0, 5040, 3960, 450}},    {"Text7", {0, 5520, 3960, 390}},
      {"Text8", {0, 6000, 3960, 390}},
  };
  static constexpr SideDesign kSide2Boxes{
      {"Text11", {5400, 2640, 4215, 360}}, {"Text12", {5400, 3120, 3600, 390}}, {"Text20", {9030, 3120, 600, 390}},
      {"Text13", {5400, 3600, 3600, 390}}, {"Text22", {9030, 3600, 600, 390}},  {"Text14", {5400, 4080, 4230, 390}},
      {"Text15", {5400, 4560, 4230, 450}}, {"Text16", {5400, 5040, 4230, 450}}, {"Text17", {5400, 5520, 4230, 390}},
      {"Text18", {5400, 6000, 4230, 390}},
  };

  // The other controls, by their designed names (also their object names).
  static constexpr Control<QLabel> kTitle{"Label4", {3000, 120, 1800, 450}, captions::kSummaryTitle};
  static constexpr Control<PictureBox> kImage1{"Image1", {360, 0, 2250, 2250}};
  static constexpr Control<PictureBox> kImage2{"Image2", {6960, 0, 2250, 2250}};
  static constexpr Control<ValueBox> kText23{"Text23", {3000, 600, 1740, 360}};
  static constexpr Control<ValueBox> kText25{"Text25", {3000, 1080, 1740, 360}};
  static constexpr Control<ValueBox> kText24{"Text24", {4800, 600, 1740, 360}};
  static constexpr Control<ValueBox> kText26{"Text26", {4800, 1080, 1740, 360}};
  static constexpr Control<QLabel> kLabel1{"Label1", {3000, 1650, 1860, 510}, captions::kHeFeels};
  static constexpr Control<QLabel> kLabel11{"Label11", {5040, 1650, 1860, 510}, captions::kSheFeels};
  static constexpr Control<QLabel> kLabel2{"Label2", {1440, 2340, 1440, 270}, captions::kDegreeOfLiking};
  static constexpr Control<QLabel> kLabel3{"Label3", {6720, 2340, 1440, 270}, captions::kDegreeOfLiking};
  static constexpr Control<ValueBox> kText9{"Text9", {2880, 2280, 660, 360}};
  static constexpr Control<ValueBox> kText10{"Text10", {5400, 2280, 660, 360}};
  static constexpr Control<QPushButton> kCommand4{"Command4", {4020, 3120, 1350, 600}, captions::kPrintThis};
  static constexpr Control<QPushButton> kCommand1{"Command1", {4020, 3960, 1350, 600}, captions::kDetails};
  static constexpr Control<QPushButton> kCommand2{"Command2", {4020, 4800, 1350, 600}, captions::kBackToMenu};
  static constexpr Control<QPushButton> kCommand3{"Command3", {4020, 6000, 1350, 450}, captions::kHelpButton};
  // In the button column's gap above "ヘルプ", as high as it.
  static constexpr Control<QPushButton> kReport{"cmdKanteisyo", {4020, 5475, 1350, 450}, captions::kReportButton};

  // Loads the window: placement, then every box and picture from the reading.
  SummaryWindow(ProgramServices& services, std::shared_ptr<const Reading> shown);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The boxes of one side, top to bottom.
  struct SideBoxes {
    ValueBox* liking;
    ValueBox* personality;
    ValueBox* personalityScore;
    ValueBox* looks;
    ValueBox* looksScore;
    ValueBox* reliance;
    ProseBox* values;
    ProseBox* sexual;
    ValueBox* conversation;
    ValueBox* initiative;
  };
  // Places one side's boxes, each named by its heading and the side.
  SideBoxes placeSide(const SideDesign& design, PairSide side);
  // Names the boxes of both persons' names and scores and the face pictures.
  void nameSharedBoxes();
  void fill();
  void fillSide(const SideBoxes& boxes, PairSide side);

  PictureBox* face1_;
  PictureBox* face2_;
  ValueBox* likingTotal1_;
  ValueBox* likingTotal2_;
  ValueBox* surname1_;
  ValueBox* givenName1_;
  ValueBox* surname2_;
  ValueBox* givenName2_;
  SideBoxes side1_;
  SideBoxes side2_;
};

}  // namespace tavi::gui
