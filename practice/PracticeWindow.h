#pragma once

#include <memory>

#include "calc/DrawWindow.h"
#include "platform/Translation.h"
#include "practice/FactorCode.h"
#include "practice/KeyboardFocus.h"
#include "practice/PracticeLayout.h"

// The Manual-mode window. The student first builds the gram formula mass by
// clicking element tiles, then answers questions about the substance by
// clicking conversion factors in the order that makes the units cancel.
// It answers left-button clicks, and keys that do the same (KeyboardFocus.h):
// none of the Auto-mode commands.
// What a screen reader calls the client while the program is in Manual mode.
inline constexpr const char* ManualModeName = ForTranslation("Manual mode");

class TPracticeWindow : public TDrawWindow {
 public:
  explicit TPracticeWindow(TWindow* parent);
  ~TPracticeWindow() override;

  void Paint(TDC& dc, bool erase, TRect& rect) override;
  void SetupWindow() override;
  bool EvCommand(unsigned id) override;
  bool HasCommand(unsigned id) const override;
  bool EvCommandEnable(TCommandEnabler& ce) override;
  // Poses the next question, or announces the completed chart.
  void Calculate() override;
  void DrawChart(TDC& dc) override;
  bool NewSubstance() override;
  // The screen's lines, then its items as buttons (PracticeAccessible.cpp).
  std::vector<TAccessibleItem> GetAccessibleItems() const override;
  void PressAccessibleItem(size_t index) override;

  // The tile click while the gram formula mass is sought, the factor pick after.
  void EvLButtonUp(unsigned modKeys, const TPoint& point) override;
  // Moves the keyboard focus among the items of the screen (PracticeItems.h);
  // Space and Return click the focused one.
  void EvKeyDown(unsigned key, unsigned modKeys) override;
  // The item with the keyboard focus, in the order of PracticeItems, or -1.
  int FocusedItem() const;
  // The item the focus frame is drawn around on the window now, if any.
  const std::optional<TRect>& FocusFrameBox() const { return FocusFrame.Around(); }
  // A message box owned by this window, which takes the keyboard back after it.
  int MessageBox(const char* text, const char* caption, unsigned type);
  // Gives the first quantity of the chart at random.
  void ChooseGiven();

  // Lays the factor boxes out for the substance's texts in the language in
  // use, into FactorBoxesShown.
  void LayOutFactorBoxes();
  void DrawFactorBoxes(TDC& dc);
  void DrawGivenFraction(int& x, TDC& dc);
  void DrawPickedFactor(int factor, TDC& dc);
  void DrawAnswer(int factor, TDC& dc);

  // State of the exercise (see DrawWindow.h for the shared part).
  int GivenKind = 0;
  int TargetKind = 0;
  // Empty until the first question: no factor can match it.
  int Route[3] = {RouteEnd, RouteEnd, RouteEnd};
  std::unique_ptr<TBitmap> CalciumBitmap;
  std::unique_ptr<TBitmap> NitrogenBitmap;
  int SetupX = 0;
  int Step = 0;
  int TileClicks[4] = {};
  float CurrentMoles = 0;
  float CurrentWeight = 0;
  bool QuestionActive = false;
  bool HaveGiven = false;
  // Given by keys only; -1 for none.
  int FocusIndex = -1;
  TFocusFrame FocusFrame;
  // Where the factor boxes are, as the substance was laid out.
  TFactorBoxes FactorBoxesShown = FactorBoxesWidened({});

 private:
  // Everything Paint draws but the focus frame.
  void DrawScreen(TDC& dc);
  // A new screen: its items have no focus yet.
  void DropFocus();
};
