#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/StoikonWindow.h"
#include "calc/CommandIds.h"
#include "platform/DialogTemplate.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TestCatalogue.h"

namespace {

// A few German texts of the menus, the value dialog and the frame.
TTestCatalogue::TEntry GermanEntries[] = {
    {"&Calculation", {"&Berechnung"}},
    {"Cop&y Picture...Ctrl+C", {"Bild &kopieren...Strg+C"}},
    {"Put the picture of the screen on the clipboard.", {"Legt das Bild des Bildschirms in die Zwischenablage."}},
    {"&Random Value", {"&Zufallswert"}},
    {"Manual mode", {"Manueller Modus"}},
    {"Enter Value", {"Wert eingeben"}},
    {"For example 1.25 x 10    is 1.25e-5.", {"Zum Beispiel ist 1,25 x 10    gleich 1,25e-5."}},
    {"For example 1.25 times 10 to the minus 5 is 1.25e-5.",
     {"Zum Beispiel ist 1,25 mal 10 hoch minus 5 gleich 1,25e-5."}},
    {"Cancel", {"Abbrechen"}},
};

const TMenu::TItem& ItemWithId(const TMenu& menu, unsigned id) {
  const TMenu::TItem* item = menu.FindItem(id);
  if (!item) throw std::out_of_range("no item " + std::to_string(id));
  return *item;
}

// The texts of items, hints and popups' titles come in the language in use;
// an item without a translation keeps its English text. The key after
// "..." is the translation's, and so is what a reader gives as its key.
TEST(TranslatedMenuTest, ItemsHintsAndPopupTitlesComeTranslated) {
  TTestCatalogue german(std::vector<TTestCatalogue::TEntry>(std::begin(GermanEntries), std::end(GermanEntries)));
  std::unique_ptr<TMenu> bar = LoadMenuResource("MENU_1");
  EXPECT_EQ(bar->Items()[0].Text, "&Berechnung");
  EXPECT_EQ(bar->Items()[1].Text, "&Mode");
  const TMenu::TItem& copy = ItemWithId(*bar, CM_COPYPICTURE);
  EXPECT_EQ(copy.Text, "Bild &kopieren...Strg+C");
  EXPECT_EQ(copy.Hint, "Legt das Bild des Bildschirms in die Zwischenablage.");
  EXPECT_EQ(MenuItemWords(copy.Text), "Bild kopieren");
  EXPECT_EQ(MenuItemKey(copy.Text), "Strg+C");
  EXPECT_EQ(ItemWithId(*bar, CM_NEWMASS).Hint, "Give a mass in grams to start a new chart.");
  EXPECT_EQ(bar->CommandOfMnemonic('b'), 0u);  // a popup's letter opens it; it sends no command
}

// The frame's own item on the bar and the client's name, which says the mode.
TEST(TranslatedMenuTest, TheFramesOwnItemAndTheModesNameComeTranslated) {
  TTestCatalogue german(std::vector<TTestCatalogue::TEntry>(std::begin(GermanEntries), std::end(GermanEntries)));
  TFakeServices fake;
  TStoikonWindow frame(nullptr, "Stoikon");
  frame.SetupWindow();
  EXPECT_EQ(ItemWithId(*frame.GetMenu(), CM_RANDOMVALUE).Text, "&Zufallswert");
  EXPECT_EQ(frame.GetMenu()->CommandOfMnemonic('z'), CM_RANDOMVALUE);
  EXPECT_EQ(frame.GetClientWindow()->GetTitle(), "Manueller Modus");
}

const TDialogTemplate::TControl& ControlWithId(const TDialogTemplate& dialog, int id) {
  for (const TDialogTemplate::TControl& control : dialog.Controls) {
    if (control.Id == id) return control;
  }
  throw std::out_of_range("no control " + std::to_string(id));
}

// The caption, the controls' texts and what a reader says come translated,
// each control keeping the English text its box was laid out for.
TEST(TranslatedDialogTemplateTest, TextsAndSpokenTextsComeTranslated) {
  TTestCatalogue german(std::vector<TTestCatalogue::TEntry>(std::begin(GermanEntries), std::end(GermanEntries)));
  TDialogTemplate dialog = LoadDialogTemplate("INPUT");
  EXPECT_EQ(dialog.Caption, "Wert eingeben");
  const TDialogTemplate::TControl& example = ControlWithId(dialog, 103);
  EXPECT_EQ(example.Text, "Zum Beispiel ist 1,25 x 10    gleich 1,25e-5.");
  EXPECT_EQ(example.TemplateText, "For example 1.25 x 10    is 1.25e-5.");
  EXPECT_EQ(example.Spoken, std::optional<std::string>("Zum Beispiel ist 1,25 mal 10 hoch minus 5 gleich 1,25e-5."));
  EXPECT_EQ(ControlWithId(dialog, 104).Spoken, std::optional<std::string>(""));
  EXPECT_EQ(ControlWithId(dialog, IDCANCEL).Text, "Abbrechen");
  EXPECT_EQ(ControlWithId(dialog, IDOK).Text, "OK");
  EXPECT_EQ(ControlWithId(dialog, IDOK).TemplateText, "OK");
}

}  // namespace
