#pragma once
// The summary reading window Form17: for each side the degree of liking as a number,
// a sentence and a face picture, and a graded phrase for seven aspects. Closing it in
// any way brings the main menu back and unloads every result window.
#include "gui/forms/result_window.h"

namespace tavi::gui {

class PictureBox;
class ProseBox;
class ValueBox;

class SummaryWindow final : public ResultWindow {
  Q_OBJECT

 public:
  // Loads the window: placement, then every box and picture from the reading state.
  explicit SummaryWindow(ProgramServices& services);

  // The designed places of one side's boxes.
  struct SideDesign;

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
  SideBoxes placeSide(const SideDesign& design, int side);
  // Names the boxes of both persons' names and scores and the face pictures.
  void nameSharedBoxes();
  void fill();
  void fillSide(const SideBoxes& boxes, int side);

  PictureBox* image1_;
  PictureBox* image2_;
  ValueBox* text9_;
  ValueBox* text10_;
  ValueBox* text23_;
  ValueBox* text25_;
  ValueBox* text24_;
  ValueBox* text26_;
  SideBoxes side1_;
  SideBoxes side2_;
};

}  // namespace tavi::gui
