/*
 * Compares the frame's state with what its windows, widgets and menus show, and describes the
 * first contradiction as text; an empty text means nothing was found. FrameFault is the main entry
 * and runs the checks one after another, each covering one area: modals, the client, quantities,
 * substances, focus, view and enabling. It returns at the first fault, so later checks can lean on
 * what earlier ones established. The enabling check comes last because it runs the frame's idle
 * update, so the others see the state as the program left it.
 */
#include "tests/reliability/FrameInvariants.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <cmath>
#include <sstream>

#include "app/BlankWindow.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "calc/SubstanceCatalog.h"
#include "tests/support/PeerWidgets.h"
#include "platform/qt/QtServices.h"
#include "practice/PracticeCatalog.h"
#include "practice/PracticeItems.h"
#include "practice/PracticeWindow.h"
#include "tests/reliability/FrameWidgets.h"

namespace {

// Windows are told apart by address, not by type, because both mode windows reach the checks as
// TDrawWindow.
const char* NameOf(const TStoikonWindow& frame, const TWindow* window) {
  if (window == frame.BlankWindow) return "the blank window";
  if (window == frame.DrawWindow) return "the Auto-mode window";
  if (window == frame.PracticeWindow) return "the Manual-mode window";
  return "an unknown window";
}

std::string Describe(const TStoikonWindow& frame, const TDrawWindow& w) {
  std::ostringstream text;
  text << NameOf(frame, &w) << " [" << w.Formula << (w.HaveSubstance ? "" : " no substance")
       << (w.IsGas ? " gas" : "") << " Mass=" << w.Mass << " Moles=" << w.Moles << " Particles=" << w.Particles
       << " Volume=" << w.Volume << " CalcPending=" << w.CalcPending << "]";
  return text.str();
}

std::string ClientFault(const TStoikonWindow& frame) {
  const TWindow* client = frame.GetClientWindow();
  // Visibility is asked twice for each window: of the window itself, then of the Qt widget behind
  // it, so the two cannot drift apart unnoticed. A client that is none of the three passes the
  // loop if all three are hidden, which is why that case is reported separately afterwards.
  const TWindow* windows[] = {frame.BlankWindow, frame.DrawWindow, frame.PracticeWindow};
  bool known = false;
  for (const TWindow* window : windows) {
    known = known || window == client;
    if (window->IsWindowVisible() != (window == client))
      return std::string(NameOf(frame, window)) + (window == client ? " is the client but hidden" : " is shown beside the client");
    QWidget* widget = PeerWidget(window);
    if (!widget || widget->isVisible() != (window == client))
      return std::string(NameOf(frame, window)) + " is on screen when it should not be, or the reverse";
  }
  if (!known) return "the client is none of the three windows";
  return {};
}

std::string QuantityFault(const TStoikonWindow& frame, TDrawWindow& w) {
  for (TQuantityKind kind : AllQuantityKinds) {
    const float value = QuantityOf(w, kind);
    // NaN is not less than zero, so the sign test alone would let it through; isfinite catches NaN
    // and both infinities. Zero is accepted, since it stands for a value not yet known.
    if (!std::isfinite(value) || value < 0) return "a quantity is negative or not finite in " + Describe(frame, w);
  }
  // A mode command drops the substance but keeps the values, which nothing
  // shows or uses until the next substance clears them.
  if (w.HaveSubstance && w.Volume != 0 && !w.IsGas)
    return "a volume for a substance that is no gas in " + Describe(frame, w);
  return {};
}

// A window with a substance works with that substance's gram formula mass,
// and a question being answered has a factor left to pick.
std::string SubstanceFault(const TStoikonWindow& frame) {
  const TDrawWindow& automatic = *frame.DrawWindow;
  // The index is tested first, so the catalog is only looked up with an index inside it. The
  // comparison is exact: Gfm has to be the catalog's value itself, not one recomputed or rounded.
  if (automatic.HaveSubstance && (automatic.SubstanceIndex >= AutoSubstanceCount ||
                                  automatic.Gfm != AutoSubstance(automatic.SubstanceIndex).Gfm))
    return "the gram formula mass is not the substance's in " + Describe(frame, automatic);
  const TPracticeWindow& practice = *frame.PracticeWindow;
  if (!practice.HaveSubstance) return {};
  if (practice.SubstanceIndex >= PracticeSubstanceCount ||
      practice.Gfm != PracticeSubstance(practice.SubstanceIndex).Gfm)
    return "the gram formula mass is not the substance's in " + Describe(frame, practice);
  // Step has to be 0 to 2 before it indexes Route. Step 3 is reported without Route[3] being read,
  // while step 1 is reported when Route[1] is already RouteEnd.
  if (practice.QuestionActive && (practice.Step < 0 || practice.Step > 2 || practice.Route[practice.Step] == RouteEnd))
    return "a question is open with no factor left to pick, step " + std::to_string(practice.Step);
  return {};
}

// The keyboard focus is on an item of the screen shown, or on none, and
// the focus frame, when drawn, is around it.
std::string FocusFault(const TPracticeWindow& practice) {
  std::vector<TPracticeItem> items = PracticeItems(practice);
  int focused = practice.FocusedItem();
  // -1 means no item is focused. With 4 items, -1 to 3 pass and 4 is reported. The size is cast to
  // int because comparing -1 with an unsigned size would turn it into a huge number and report it.
  if (focused < -1 || focused >= static_cast<int>(items.size()))
    return "the focus is on item " + std::to_string(focused) + " of " + std::to_string(items.size());
  const std::optional<TRect>& frame = practice.FocusFrameBox();
  // A focused item without a drawn frame is allowed; the reverse is not. The test for a negative
  // index also has to come before items is indexed with it.
  if (!frame) return {};
  if (focused < 0) return "a focus frame is drawn with no item focused";
  const TRect& box = items[focused].Box;
  if (frame->left != box.left || frame->top != box.top || frame->right != box.right || frame->bottom != box.bottom)
    return "the focus frame is not around the focused item";
  return {};
}

// Under way means that some quantity is known but not all that the substance needs, with 0 read as
// unknown. Mass 18.02, Moles 1 and Particles 6.022e23 are a complete chart for a substance that is
// no gas, but for a gas with Volume 0 the chart is still under way.
bool ChartUnderWay(TDrawWindow& w) {
  bool anyKnown = false;
  for (TQuantityKind kind : AllQuantityKinds) anyKnown = anyKnown || QuantityOf(w, kind) != 0;
  const bool complete = w.Mass != 0 && w.Moles != 0 && w.Particles != 0 && (!w.IsGas || w.Volume != 0);
  return w.HaveSubstance && anyKnown && !complete;
}

// The buttons and the menu bar's own item show what the enablers say, and
// the check mark is on the mode.
std::string EnablingFault(TStoikonWindow& frame) {
  // Without this the buttons could still show the enabled state of an earlier update and be
  // compared with enablers that have moved on.
  frame.IdleAction();
  for (unsigned command : {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE}) {
    const bool enabled = frame.RouteCommandEnable(command);
    QAbstractButton* button = ButtonWidget(frame, command);
    if (!button) return "no button for command " + std::to_string(command);
    if (button->isEnabled() != enabled)
      return "the button of command " + std::to_string(command) + (enabled ? " is grayed" : " is enabled") +
             " against its enabler";
  }
  const TMenuCommand random = MenuCommand(frame, CM_RANDOMVALUE);
  if (!random.Action) return "no \"&Random Value\" item";
  if (random.Action->isEnabled() != frame.RouteCommandEnable(CM_RANDOMVALUE))
    return "\"&Random Value\" does not follow its enabler";
  const TMenuCommand automatic = MenuCommand(frame, CM_AUTO);
  const TMenuCommand manual = MenuCommand(frame, CM_MANUAL);
  if (!automatic.Action || !manual.Action) return "no mode items";
  // Exactly one of the two items may be checked. With AutoMode true, the automatic item has to be
  // checked and the manual one unchecked; with AutoMode false, the other way round.
  if (automatic.Action->isChecked() != frame.AutoMode || manual.Action->isChecked() == frame.AutoMode)
    return "the check mark is not on the mode";
  return {};
}

}  // namespace

std::string OpenModalFault() {
  if (QWidget* modal = QApplication::activeModalWidget())
    return "a modal is still open: " + modal->windowTitle().toStdString();
  // The active modal widget does not cover dialogs shown without being modal, so visible top-level
  // windows are searched as well. Only QDialog and its subclasses count, so an open help viewer, a
  // QTextBrowser, is no fault.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && qobject_cast<QDialog*>(window))
      return "a dialog is still shown: " + window->windowTitle().toStdString();
  }
  return {};
}

// Every client shows the frame's view, the control bar its palette, and the
// View menu says which; a fitted scale is a real one.
std::string ViewFault(const TStoikonWindow& frame) {
  const TViewSettings& view = frame.View.Settings();
  for (const TWindow* window : {static_cast<const TWindow*>(frame.BlankWindow),
                                static_cast<const TWindow*>(frame.DrawWindow),
                                static_cast<const TWindow*>(frame.PracticeWindow)}) {
    if (!(window->GetView() == view)) return std::string(NameOf(frame, window)) + " is not shown in the frame's view";
    double scale = window->ViewScale();
    if (!std::isfinite(scale) || scale <= 0) return "the view's scale is " + std::to_string(scale);
    // Exact equality works only if ViewScale gets its result by an equivalent division: a zoom of
    // 150 has to give 1.5. A fitted scale depends on the window's size, so it is only required to
    // be finite and positive.
    if (!view.FitToWindow && scale != view.ZoomPercent / 100.0) return "the scale is not the zoom's";
  }
  if (frame.ControlBar->ViewPalette().IsHighContrast() != view.HighContrast) return "the control bar's palette is not the view's";
  const TMenu& menu = *frame.GetMenu();
  // The masked bit is reduced to a bool before the comparison, because the raw bit need not equal
  // 1.
  if (((menu.GetMenuState(CM_FITTOWINDOW) & MF_CHECKED) != 0) != view.FitToWindow) return "Fit to Window's check is wrong";
  if (((menu.GetMenuState(CM_HIGHCONTRAST) & MF_CHECKED) != 0) != view.HighContrast) return "High Contrast's check is wrong";
  return {};
}

std::string FrameFault(TStoikonWindow& frame) {
  if (std::string fault = OpenModalFault(); !fault.empty()) return fault;
  if (std::string fault = ClientFault(frame); !fault.empty()) return fault;
  TDrawWindow* modeWindows[] = {frame.DrawWindow, frame.PracticeWindow};
  // Only the window of the selected mode may hold a substance, so the one checked here is the
  // opposite one: the Manual-mode window while AutoMode is true.
  TDrawWindow* otherMode = frame.AutoMode ? modeWindows[1] : modeWindows[0];
  if (otherMode->HaveSubstance) return "the window of the mode not selected has a substance: " + Describe(frame, *otherMode);
  for (TDrawWindow* w : modeWindows) {
    if (std::string fault = QuantityFault(frame, *w); !fault.empty()) return fault;
  }
  if (std::string fault = SubstanceFault(frame); !fault.empty()) return fault;
  if (std::string fault = FocusFault(*frame.PracticeWindow); !fault.empty()) return fault;
  if (std::string fault = ViewFault(frame); !fault.empty()) return fault;
  // Tested in Auto mode only; in Manual mode this check makes no demand on the Auto window's
  // CalcPending.
  if (frame.AutoMode && frame.DrawWindow->CalcPending != ChartUnderWay(*frame.DrawWindow))
    return "CalcPending does not say whether a chart is under way: " + Describe(frame, *frame.DrawWindow);
  return EnablingFault(frame);
}
