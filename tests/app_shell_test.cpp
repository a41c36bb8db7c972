/*
 * Drives the main frame without a screen and checks what a user could see of it: which window is
 * the client, which menu items and buttons are live, what the help viewer is told, and how the
 * splash is placed and timed. The fixture builds a fresh frame over fake services for each test.
 * Dialog answers are queued in the fake before the command that asks for them, and what the
 * program did is then read back from the fake's lists, the windows' recorded drawing and the
 * frame's own members. Exit and the splash run outside the fixture because they need set-ups of
 * their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BlankWindow.h"
#include "app/MyApp.h"
#include "app/Splash.h"
#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"

namespace {

// The frame set up without a screen, as the program has it right after start.
class ShellTest : public testing::Test {
 protected:
  // The idle pass after SetupWindow lets the command enablers run, so a test starts with buttons
  // and menu items already in the state a user would first see.
  void SetUp() override {
    Frame = std::make_unique<TStoikonWindow>(nullptr, "Stoikon");
    Frame->SetupWindow();
    Frame->IdleAction();
  }

  // The order matters: it is the left-to-right order of the bar, and the Calculation popup lists
  // the same commands in that order from its second item on. One test below pairs them by index.
  std::vector<TButtonGadget*> Buttons() const {
    return {Frame->MassButton, Frame->MolesButton, Frame->MoleculesButton, Frame->VolumeButton,
            Frame->CalculateButton};
  }

  // Runs an idle pass first, since buttons and menu items take their state from the enablers only
  // then; without it the answer could describe the state before the last command. The five bar
  // commands are answered by their button, and another id, such as Random Value, by the gray flag
  // of its menu item.
  bool Enabled(unsigned id) {
    Frame->IdleAction();
    for (TButtonGadget* button : Buttons()) {
      if (button->GetCommandId() == id) return button->GetEnabled();
    }
    return !(Frame->GetMenu()->GetMenuState(id) & MF_GRAYED);
  }

  // Runs New with the given answer to the substance choice.
  void NewSubstance(TDialogAnswer answer) {
    // The answer has to be queued first, because the choice dialog runs inside CmNewSubstance and
    // takes its answer before that call returns.
    Fake.DialogAnswers.push_back(answer);
    Frame->CmNewSubstance();
  }

  // Paints whatever is pending in the three possible clients, so an invalid window seen later can
  // only come from the step under test. The casts give the list one element type.
  void ValidateAll() {
    for (TWindow* window : {static_cast<TWindow*>(Frame->BlankWindow), static_cast<TWindow*>(Frame->DrawWindow),
                            static_cast<TWindow*>(Frame->PracticeWindow)})
      window->PaintInvalid();
  }

  // Declared before Frame so that it is destroyed after it: members go in reverse order, and the
  // fake services are still there while the frame is torn down.
  TFakeServices Fake;
  std::unique_ptr<TStoikonWindow> Frame;
};

TEST_F(ShellTest, StartsInManualModeWithTheBlankPromptAndNothingEnabled) {
  TMenu* menu = Frame->GetMenu();
  EXPECT_TRUE(menu->GetMenuState(CM_MANUAL) & MF_CHECKED);
  EXPECT_FALSE(menu->GetMenuState(CM_AUTO) & MF_CHECKED);
  EXPECT_FALSE(Frame->AutoMode);

  // Random Value is the last of the five top-level entries and a plain command, not a popup, hence
  // the null Popup and an id and gray flag of its own.
  ASSERT_EQ(menu->Items().size(), 5u);
  const TMenu::TItem& random = menu->Items().back();
  EXPECT_EQ(random.Text, "&Random Value");
  EXPECT_EQ(random.Id, CM_RANDOMVALUE);
  EXPECT_EQ(random.Popup, nullptr);
  EXPECT_TRUE(random.Grayed);
  EXPECT_EQ(menu->Items()[0].Text, "&Calculation");
  std::vector<std::string> calculation;
  for (const TMenu::TItem& item : menu->Items()[0].Popup->Items()) calculation.push_back(item.Separator ? "-" : item.Text);
  EXPECT_EQ(calculation, (std::vector<std::string>{"&New...F2", "New &Mass", "New M&oles", "New Mo&lecules",
                                                   "New &Vol.", "&Calculate", "Cop&y Picture...Ctrl+C",
                                                   "&Print...Ctrl+P", "-", "E&xit...Alt-X"}));

  for (TButtonGadget* button : Buttons()) EXPECT_FALSE(button->GetEnabled()) << button->GetGlyphId();
  EXPECT_EQ(Frame->GetClientWindow(), Frame->BlankWindow);

  TRecordingDC dc;
  TRect rect;
  Frame->BlankWindow->Paint(dc, true, rect);
  // A single drawing operation is expected, so the prompt is the whole content of the blank
  // window, drawn at the default font height.
  ASSERT_EQ(dc.Log().size(), 1u);
  EXPECT_EQ(dc.Log()[0].Text, "Press F2 to start a new substance.");
  EXPECT_EQ(dc.Log()[0].X, 200);
  EXPECT_EQ(dc.Log()[0].Y, 5);
  EXPECT_EQ(dc.Log()[0].FontHeight, TRecordingDC::DefaultFontHeight);
}

TEST_F(ShellTest, ControlBarHoldsTheFiveButtonsInOrderWithSeparators) {
  const auto& gadgets = Frame->ControlBar->GetGadgets();
  // Buttons and separators alternate: button i sits at 2 * i and the separator after it at 2 * i +
  // 1. Five buttons and four separators make nine, and the last button, at index 8, has none after
  // it.
  ASSERT_EQ(gadgets.size(), 9u);
  const int glyphs[] = {801, 804, 802, 805, 803};
  const unsigned commands[] = {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME, CM_CALCULATE};
  for (int i = 0; i < 5; ++i) {
    auto* button = dynamic_cast<TButtonGadget*>(gadgets[2 * i].get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetGlyphId(), glyphs[i]);
    EXPECT_EQ(button->GetCommandId(), commands[i]);
    EXPECT_EQ(button->GetType(), TButtonGadget::Command);
    if (i < 4) {
      auto* separator = dynamic_cast<TSeparatorGadget*>(gadgets[2 * i + 1].get());
      ASSERT_NE(separator, nullptr);
      EXPECT_EQ(separator->GetSize(), 6);
    }
  }
}

TEST_F(ShellTest, SeedsTheGeneratorOnceFromTheClock) {
  // The fixture has already made, set up and idled the frame, so the one seed comes from that
  // start. The comparison with a later Time() holds because the fake clock has not reached another
  // second since.
  ASSERT_EQ(Fake.Seeds.size(), 1u);
  EXPECT_EQ(Fake.Seeds[0], static_cast<unsigned>(Fake.Time()));
}

TEST_F(ShellTest, NewMakesTheWindowOfTheModeTheClient) {
  enum { Stay = 0 };
  // The steps run in order on one frame and each starts from the client the last one left, so they
  // cannot be reordered on their own. Expected is an index into the windows array below.
  struct Step {
    unsigned ModeCommand;
    bool Ok;
    const char* Template;
    int Expected;  // 0 blank, 1 Auto window, 2 Manual window
  } steps[] = {
      {Stay, false, "MANUAL", 0},        // Cancel at start keeps the blank window
      {Stay, true, "MANUAL", 2},         // blank -> practice
      {CM_AUTO, false, "AUTO", 2},       // a mode command alone does not switch
      {Stay, true, "AUTO", 1},           // practice -> calculation
      {Stay, true, "AUTO", 1},           // the same window again, repainted
      {CM_MANUAL, true, "MANUAL", 2},    // calculation -> practice
  };
  TWindow* windows[] = {Frame->BlankWindow, Frame->DrawWindow, Frame->PracticeWindow};
  for (const Step& step : steps) {
    if (step.ModeCommand) {
      EXPECT_TRUE(Frame->RouteCommand(step.ModeCommand));
    }
    // Must come after the mode command, which invalidates the client itself. Otherwise the
    // cancelled step after CM_AUTO would find the window invalid although the cancelled choice
    // repainted nothing.
    ValidateAll();
    TWindow* before = Frame->GetClientWindow();
    NewSubstance(step.Ok ? TDialogAnswer::Check(502) : TDialogAnswer::PressCancel());
    EXPECT_EQ(Fake.DialogsRun.back().TemplateName, step.Template);
    TWindow* client = Frame->GetClientWindow();
    EXPECT_EQ(client, windows[step.Expected]) << step.Template;
    // The client is the only one of the three that may be visible, so a switch has to hide the old
    // window as well as show the new one.
    for (TWindow* window : windows) EXPECT_EQ(window->IsWindowVisible(), window == client);
    if (step.Ok) {
      EXPECT_TRUE(client->IsInvalid());
      EXPECT_TRUE(client->IsErasePending());
    } else {
      // Cancel leaves the client in place and asks for no repaint, whatever mode was picked
      // before.
      EXPECT_EQ(client, before);
      EXPECT_FALSE(client->IsInvalid());
    }
  }
}

TEST_F(ShellTest, NewInAutoModeFromTheStartShowsTheCalculationWindow) {
  Frame->CmAuto();
  NewSubstance(TDialogAnswer::Check(504));
  EXPECT_EQ(Frame->GetClientWindow(), Frame->DrawWindow);
  EXPECT_FALSE(Frame->BlankWindow->IsWindowVisible());
  // Choice ids count from 501 and the index from 0, so 504 gives 504 - 501 = 3.
  EXPECT_EQ(Frame->DrawWindow->SubstanceIndex, 3u);
}

TEST_F(ShellTest, ModeCommandDropsTheSubstanceOfBothWindowsAndKeepsTheClient) {
  // The four pairs include choosing the mode that is already on, which drops the substance just as
  // a real change does.
  for (unsigned mode : {CM_AUTO, CM_MANUAL}) {
    for (unsigned again : {CM_AUTO, CM_MANUAL}) {
      Frame->RouteCommand(mode);
      NewSubstance(TDialogAnswer::Check(501));
      TWindow* client = Frame->GetClientWindow();
      // Set by hand in both windows, as choosing a substance concerns only one of them. The false
      // values checked below then show that the mode command reset the hidden window too.
      Frame->DrawWindow->CalcPending = true;
      Frame->PracticeWindow->CalcPending = true;
      ValidateAll();

      EXPECT_TRUE(Frame->RouteCommand(again));
      EXPECT_EQ(Frame->GetClientWindow(), client);
      EXPECT_TRUE(client->IsInvalid());
      EXPECT_TRUE(client->IsErasePending());
      for (TDrawWindow* window : {Frame->DrawWindow, static_cast<TDrawWindow*>(Frame->PracticeWindow)}) {
        EXPECT_FALSE(window->HaveSubstance);
        EXPECT_FALSE(window->IsGas);
        EXPECT_FALSE(window->CalcPending);
      }
      EXPECT_EQ(Frame->AutoMode, again == CM_AUTO);
      EXPECT_EQ(Frame->GetMenu()->GetMenuState(CM_AUTO) & MF_CHECKED, again == CM_AUTO ? MF_CHECKED : 0u);
      EXPECT_EQ(Frame->GetMenu()->GetMenuState(CM_MANUAL) & MF_CHECKED, again == CM_MANUAL ? MF_CHECKED : 0u);
      for (TButtonGadget* button : Buttons()) EXPECT_FALSE(Enabled(button->GetCommandId()));
      EXPECT_FALSE(Enabled(CM_RANDOMVALUE));

      // Still pending after the idle passes made by Enabled, so the paint below starts from an
      // erased window. The client here is the Auto or the Manual window, not the blank one, and
      // without a substance it draws the same prompt.
      ASSERT_TRUE(client->IsErasePending());
      client->PaintInvalid();
      ASSERT_EQ(client->Picture().size(), 1u);
      EXPECT_EQ(client->Picture()[0].Text, "Press F2 to start a new substance.");
    }
  }
}

TEST_F(ShellTest, ButtonsFollowTheCalculationWindowOnly) {
  NewSubstance(TDialogAnswer::Check(501));  // Manual: SO2, a gas
  for (TButtonGadget* button : Buttons()) EXPECT_FALSE(Enabled(button->GetCommandId()));
  EXPECT_FALSE(Enabled(CM_RANDOMVALUE));
  // A false result means nobody on the route took the command: the Manual window does not handle
  // New Mass even when it is sent past the grayed button.
  EXPECT_FALSE(Frame->RouteCommand(CM_NEWMASS));

  Frame->CmAuto();
  NewSubstance(TDialogAnswer::Check(501));  // Auto: H2, a gas
  EXPECT_TRUE(Enabled(CM_NEWMASS));
  EXPECT_TRUE(Enabled(CM_NEWMOLES));
  EXPECT_TRUE(Enabled(CM_NEWMOLECULES));
  EXPECT_TRUE(Enabled(CM_NEWVOLUME));
  EXPECT_TRUE(Enabled(CM_RANDOMVALUE));
  // Calculate stays off because no quantity has been entered yet, so there is nothing to convert
  // from.
  EXPECT_FALSE(Enabled(CM_CALCULATE));

  NewSubstance(TDialogAnswer::Check(503));  // water is not a gas
  EXPECT_FALSE(Enabled(CM_NEWVOLUME));
}

// The Calculation popup carries the control bar's commands, and one enabler
// decides both an item and its button.
TEST_F(ShellTest, CalculationItemsGrayExactlyWithTheirButtons) {
  const TMenu& calculation = *Frame->GetMenu()->Items()[0].Popup;
  std::vector<TButtonGadget*> buttons = Buttons();
  // Item 0 of the popup is New, which has no button, so button i matches item i + 1.
  for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(calculation.Items()[i + 1].Id, buttons[i]->GetCommandId());

  std::vector<std::string> seen(buttons.size());  // 'e' enabled, 'g' grayed, in order seen
  // Compares three views of one command after an idle pass: the menu's gray flag, the button and
  // the enabler asked directly. Each call appends one letter per button to seen, so the calls
  // below also build the history checked at the end.
  auto agree = [&](const char* when) {
    Frame->IdleAction();
    for (size_t i = 0; i < buttons.size(); ++i) {
      unsigned id = buttons[i]->GetCommandId();
      bool grayed = Frame->GetMenu()->GetMenuState(id) & MF_GRAYED;
      EXPECT_EQ(!grayed, buttons[i]->GetEnabled()) << when << ", command " << id;
      EXPECT_EQ(!grayed, Frame->RouteCommandEnable(id)) << when << ", command " << id;
      seen[i] += grayed ? 'g' : 'e';
    }
  };
  agree("at start");
  NewSubstance(TDialogAnswer::Check(501));
  agree("in Manual mode");
  EXPECT_TRUE(Frame->RouteCommand(CM_AUTO));
  agree("after the mode command");
  NewSubstance(TDialogAnswer::Check(501));  // H2, a gas
  agree("with a gas");
  NewSubstance(TDialogAnswer::Check(503));  // water
  agree("with a solid");
  Fake.DialogAnswers.push_back(TDialogAnswer::Type("18"));
  // Giving a mass starts a chart: from here the entry commands go gray and Calculate becomes live.
  EXPECT_TRUE(Frame->RouteCommand(CM_NEWMASS));  // as the item sends it
  EXPECT_EQ(Frame->DrawWindow->Mass, 18);
  agree("with a value given");
  EXPECT_TRUE(Frame->RouteCommand(CM_MANUAL));
  agree("back in Manual mode");
  // One string per button, one letter per call of agree. New Mass reads gggeegg: gray at start, in
  // Manual mode and after the mode command, live with the gas and with water, gray once a value is
  // given and again in Manual mode. New Vol. differs in the fifth letter, for water, and Calculate
  // is live only in the sixth.
  EXPECT_EQ(seen, (std::vector<std::string>{"gggeegg", "gggeegg", "gggeegg", "gggeggg", "gggggeg"}));
}

TEST_F(ShellTest, TheWindowNewShowsTakesTheKeyboard) {
  TPracticeWindow& manual = *Frame->PracticeWindow;
  NewSubstance(TDialogAnswer::Check(502));
  // One request as the choice closes, one as the window becomes the client.
  EXPECT_EQ(manual.GetFocusRequests(), 2u);
  NewSubstance(TDialogAnswer::Check(502));
  // The window is already the client, so this New adds one request, from 2 to 3.
  EXPECT_EQ(manual.GetFocusRequests(), 3u);
  Frame->CmAuto();
  NewSubstance(TDialogAnswer::Check(502));
  EXPECT_EQ(Frame->DrawWindow->GetFocusRequests(), 1u);
  // The switch to Auto gives the keyboard to the new client and asks nothing more for the window
  // it replaces.
  EXPECT_EQ(manual.GetFocusRequests(), 3u);
}

TEST_F(ShellTest, HelpIsToldToQuitAtCloseOnlyForFilesOpened) {
  EXPECT_TRUE(Frame->CanClose());
  EXPECT_TRUE(Fake.HelpCalls.empty());

  EXPECT_TRUE(Frame->RouteCommand(CM_HELPINDEX));
  ASSERT_EQ(Fake.HelpCalls.size(), 1u);
  // The name is in capitals when the file is opened and in small letters when the viewer is told
  // to quit. The comparison is exact, so both spellings are fixed here.
  EXPECT_EQ(Fake.HelpCalls[0].File, "STOIKON.HLP");
  EXPECT_EQ(Fake.HelpCalls[0].Command, HELP_CONTENTS);
  EXPECT_EQ(Fake.HelpCalls[0].Owner, Frame.get());
  EXPECT_TRUE(Frame->CanClose());
  ASSERT_EQ(Fake.HelpCalls.size(), 2u);
  EXPECT_EQ(Fake.HelpCalls[1].File, "stoikon.hlp");
  EXPECT_EQ(Fake.HelpCalls[1].Command, HELP_QUIT);
  EXPECT_EQ(Fake.HelpCalls[1].Data, 0ul);

  Fake.HelpCalls.clear();
  EXPECT_TRUE(Frame->RouteCommand(CM_HELPUSING));
  EXPECT_TRUE(Frame->CanClose());
  // One call opens the file and two tell the viewer to quit. stoikon.hlp is among them although
  // only WINHELP.HLP was opened since the clear: the frame remembers opened files across a
  // CanClose that succeeded.
  ASSERT_EQ(Fake.HelpCalls.size(), 3u);
  EXPECT_EQ(Fake.HelpCalls[0].File, "WINHELP.HLP");
  EXPECT_EQ(Fake.HelpCalls[1].File, "stoikon.hlp");
  EXPECT_EQ(Fake.HelpCalls[2].File, "WINHELP.HLP");
  EXPECT_EQ(Fake.HelpCalls[2].Command, HELP_QUIT);
}

// Exit from the menu or Alt+x goes past the client and the frame to the
// application, which closes the frame; the viewer hears only of files opened.
TEST(Exit, ClosesTheFrameThroughTheApplication) {
  // Each case gets its own services, application and frame, so no opened help file carries over.
  // The last case opens the two files in the opposite order to the quits, which shows that the
  // quit order is fixed.
  struct Case {
    std::vector<unsigned> HelpCommands;
    std::vector<std::string> QuitFiles;
  } cases[] = {
      {{}, {}},
      {{CM_HELPINDEX}, {"stoikon.hlp"}},
      {{CM_HELPUSING, CM_HELPINDEX}, {"stoikon.hlp", "WINHELP.HLP"}},
  };
  for (const Case& c : cases) {
    TFakeServices fake;
    TMyApp application;
    auto* frame = new TStoikonWindow(nullptr, "Stoikon");
    application.SetMainWindow(frame);
    frame->SetupWindow();
    for (unsigned command : c.HelpCommands) EXPECT_TRUE(frame->RouteCommand(command));
    // Drops the calls that opened the files, so that only the quits sent on Exit are counted.
    fake.HelpCalls.clear();

    EXPECT_TRUE(frame->RouteCommandEnable(CM_EXIT));
    EXPECT_TRUE(frame->RouteCommand(CM_EXIT));
    // The frame is read after Exit, so closing has to leave the object itself alive.
    EXPECT_TRUE(frame->IsClosed());
    ASSERT_EQ(fake.HelpCalls.size(), c.QuitFiles.size());
    for (size_t i = 0; i < c.QuitFiles.size(); ++i) {
      EXPECT_EQ(fake.HelpCalls[i].File, c.QuitFiles[i]);
      EXPECT_EQ(fake.HelpCalls[i].Command, HELP_QUIT);
      EXPECT_EQ(fake.HelpCalls[i].Owner, frame);
    }
  }
}

TEST(Splash, IsCentredOnTheScreenAndHeldAboutThreeSeconds) {
  struct Case {
    TSize Screen;
    // Half of what the 200 by 200 picture leaves free: (1024 - 200) / 2 = 412 and (768 - 200) / 2
    // = 284.
    TPoint Expected;
  } cases[] = {{{1024, 768}, {412, 284}}, {{800, 600}, {300, 200}}};
  for (const Case& c : cases) {
    TFakeServices fake;
    fake.Screen = c.Screen;
    long long start = fake.ClockMilliseconds;
    TRect rect = ShowSplash();
    EXPECT_EQ(rect.left, c.Expected.x);
    EXPECT_EQ(rect.top, c.Expected.y);
    EXPECT_EQ(rect.Width(), 200);
    EXPECT_EQ(rect.Height(), 200);
    ASSERT_EQ(fake.ScreenSurfaces.size(), 1u);
    std::vector<TDrawOp> blits = OpsOf(*fake.ScreenSurfaces[0], TDrawOp::BlitOp);
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].Text, "Bitmap_1");
    EXPECT_EQ(blits[0].X, c.Expected.x);
    EXPECT_EQ(blits[0].Y, c.Expected.y);
    // Held until the whole-second clock has moved on by three, sleeping meanwhile.
    long long held = fake.ClockMilliseconds - start;
    // Whole seconds are counted, so the first may be partly over at the start. Beginning 400 ms
    // into a second, the third change comes after 2600 ms; beginning exactly on one, after 3000.
    EXPECT_GT(held, 2000);
    EXPECT_LE(held, 3000);
    // Equal amounts mean the fake clock moved only through sleeping, so the wait gives up the
    // processor instead of spinning.
    EXPECT_EQ(fake.SleptMilliseconds, held);
  }
}

}  // namespace
