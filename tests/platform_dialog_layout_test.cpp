#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Commands.h"
#include "platform/DialogLayout.h"
#include "platform/DialogTemplate.h"
#include "tests/support/TestCatalogue.h"

namespace {

using TControl = TDialogTemplate::TControl;

constexpr int OkId = IDOK;
constexpr int CancelId = IDCANCEL;

// A face of four dialog units a letter (UTF-8 read as letters), with a
// radio button's circle and a push button's glyph beside the text; the
// mnemonic mark takes no room.
int LetterWidth(const TControl& control, std::string_view text) {
  int letters = 0;
  for (char c : text) {
    if (c != '&' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) ++letters;
  }
  int beside = control.Kind == "radiobutton" ? 12 : control.Kind.ends_with("pushbutton") ? 20 : 0;
  return 4 * letters + beside;
}

// The face measuring the layout's controls, and one far wider than the
// templates were laid out for.
TControlTextWidth LetterWidths(const TDialogTemplate& layout) {
  return [&layout](size_t control, std::string_view text) { return LetterWidth(layout.Controls[control], text); };
}
TControlTextWidth VeryWide(const TDialogTemplate& layout) {
  return [&layout](size_t control, std::string_view text) { return 10 * LetterWidth(layout.Controls[control], text); };
}

const TControl& WithId(const TDialogTemplate& dialog, int id) {
  for (const TControl& control : dialog.Controls) {
    if (control.Id == id) return control;
  }
  throw std::out_of_range("no control " + std::to_string(id));
}

// What any fitted dialog keeps of its template: every control inside the
// dialog, in the group box that held it, at its height, and clear of each
// control it was clear of.
void ExpectKeepsTheTemplatesOrder(const TDialogTemplate& before, const TDialogTemplate& after) {
  ASSERT_EQ(before.Controls.size(), after.Controls.size());
  const TRect client{0, 0, after.Box.Width(), after.Box.Height()};
  EXPECT_EQ(after.Box.left, before.Box.left);
  EXPECT_EQ(after.Box.Height(), before.Box.Height());
  auto encloses = [](const TRect& outer, const TRect& inner) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
  };
  for (size_t c = 0; c < after.Controls.size(); ++c) {
    const TRect& was = before.Controls[c].Box;
    const TRect& is = after.Controls[c].Box;
    SCOPED_TRACE(before.Controls[c].Text + " #" + std::to_string(c));
    EXPECT_TRUE(encloses(client, is));
    EXPECT_EQ(is.top, was.top);
    EXPECT_EQ(is.bottom, was.bottom);
    EXPECT_GE(is.Width(), was.Width());
    for (size_t other = 0; other < after.Controls.size(); ++other) {
      const TRect& otherWas = before.Controls[other].Box;
      const TRect& otherIs = after.Controls[other].Box;
      if (other == c) continue;
      if (before.Controls[other].Kind == "groupbox" && encloses(otherWas, was)) {
        EXPECT_TRUE(encloses(otherIs, is)) << other;
      }
      if (!was.Intersects(otherWas)) {
        EXPECT_FALSE(is.Intersects(otherIs)) << "runs into #" << other;
      }
    }
  }
}

// In English each dialog stands where its template puts it, whatever the
// face: the template was laid out for its texts.
TEST(DialogLayoutTest, EnglishKeepsTheTemplatesPlaces) {
  for (const char* name : {"AUTO", "MANUAL", "CONVERT", "INPUT"}) {
    SCOPED_TRACE(name);
    TDialogTemplate layout = LoadDialogTemplate(name);
    TDialogTemplate fitted = FittedToTexts(layout, VeryWide(layout));
    EXPECT_EQ(fitted.Box, layout.Box);
    for (size_t c = 0; c < layout.Controls.size(); ++c) EXPECT_EQ(fitted.Controls[c].Box, layout.Controls[c].Box) << c;
  }
}

class TranslatedLayoutTest : public testing::Test {
 protected:
  TTestCatalogue German{{
      {"To use scientific notation use 'E' notation.",
       {"Verwenden Sie für die wissenschaftliche Schreibweise die E-Schreibweise."}},
      {"For example 1.25 x 10    is 1.25e-5.", {"Zum Beispiel ist 1,25 x 10    gleich 1,25e-5."}},
      {"Enter the value below using 3 significant figures:",
       {"Geben Sie den Wert unten mit 3 signifikanten Stellen ein:"}},
      {"Cancel", {"Abbrechen"}},
      {"&Atoms, molecules, formula units", {"&Atome, Moleküle oder Formeleinheiten"}},
  }};
};

// Each translated text has the width it needs: a line's whole text, a
// static of two lines the narrowest width that still wraps it into two.
TEST_F(TranslatedLayoutTest, TextsTakeTheWidthTheyNeed) {
  TDialogTemplate layout = LoadDialogTemplate("INPUT");
  TDialogTemplate fitted = FittedToTexts(layout, LetterWidths(layout));
  ExpectKeepsTheTemplatesOrder(layout, fitted);
  for (int id : {102, 103, CancelId}) {
    const TControl& control = WithId(fitted, id);
    EXPECT_EQ(control.Box.Width(), LetterWidth(control, control.Text)) << control.Text;
  }
  // "Geben Sie den Wert unten mit" and "3 signifikanten Stellen ein:", 28
  // letters each; a letter narrower, and it takes three lines.
  EXPECT_EQ(WithId(fitted, 105).Box.Width(), 4 * 28);
  EXPECT_EQ(WithId(fitted, 510).Box.Width(), WithId(layout, 510).Box.Width());
  EXPECT_EQ(WithId(fitted, OkId).Box, WithId(layout, OkId).Box);
}

// The group box and the dialog widen around the widest text; a control
// keeps its side: the left margin, the right margin, or the centre.
TEST_F(TranslatedLayoutTest, ControlsKeepTheirSideOfTheWiderDialog) {
  TDialogTemplate layout = LoadDialogTemplate("INPUT");
  TDialogTemplate fitted = FittedToTexts(layout, LetterWidths(layout));
  const int widening = fitted.Box.Width() - layout.Box.Width();
  const TControl& notation = WithId(fitted, 102);
  EXPECT_EQ(widening, notation.Box.Width() - WithId(layout, 102).Box.Width());
  const TRect& group = fitted.Controls[0].Box;
  EXPECT_EQ(group.Width() - layout.Controls[0].Box.Width(), widening);
  auto twiceCentre = [](const TRect& box) { return box.left + box.right; };
  auto offCentre = [&](const TDialogTemplate& dialog, int id) {
    return twiceCentre(WithId(dialog, id).Box) - twiceCentre(dialog.Controls[0].Box);
  };
  for (int id : {102, 105, 510}) EXPECT_LE(std::abs(offCentre(fitted, id) - offCentre(layout, id)), 1) << id;
  EXPECT_EQ(WithId(fitted, 103).Box.left, WithId(layout, 103).Box.left);
  EXPECT_EQ(WithId(fitted, OkId).Box.left, WithId(layout, OkId).Box.left);
  EXPECT_EQ(fitted.Box.Width() - WithId(fitted, CancelId).Box.right,
            layout.Box.Width() - WithId(layout, CancelId).Box.right);
}

// The raised "-5" stands after the translation's "10" as it stands after
// the template's: by as much farther as the words up to there are wider.
TEST_F(TranslatedLayoutTest, TheRaisedExponentFollowsTheTranslatedWordsBeforeIt) {
  TDialogTemplate layout = LoadDialogTemplate("INPUT");
  TDialogTemplate fitted = FittedToTexts(layout, LetterWidths(layout));
  const int wider = 4 * (int(std::string_view("Zum Beispiel ist 1,25 x 10").size()) -
                         int(std::string_view("For example 1.25 x 10").size()));
  EXPECT_EQ(WithId(fitted, 104).Box.left - WithId(fitted, 103).Box.left,
            WithId(layout, 104).Box.left - WithId(layout, 103).Box.left + wider);
  EXPECT_EQ(WithId(fitted, 104).Box.Width(), WithId(layout, 104).Box.Width());
}

// A column of radio buttons stays one when one of them widens.
TEST_F(TranslatedLayoutTest, AColumnOfRadioButtonsStaysAligned) {
  TDialogTemplate layout = LoadDialogTemplate("CONVERT");
  TDialogTemplate fitted = FittedToTexts(layout, LetterWidths(layout));
  ExpectKeepsTheTemplatesOrder(layout, fitted);
  const TControl& atoms = WithId(fitted, 513);
  EXPECT_EQ(atoms.Box.Width(), LetterWidth(atoms, atoms.Text));
  for (int id : {511, 512, 513, 514}) EXPECT_EQ(WithId(fitted, id).Box.left, WithId(layout, 511).Box.left) << id;
  EXPECT_GT(fitted.Box.Width(), layout.Box.Width());
}

TControl Control(const char* kind, TRect box, const char* text, const char* templateText) {
  TControl control;
  control.Kind = kind;
  control.Box = box;
  control.Text = text;
  control.TemplateText = templateText;
  return control;
}

// Controls on one row: one that widens pushes the next along, and two
// buttons that both widen keep clear of each other.
TEST(DialogLayoutRowTest, AWidenedControlMovesTheNextOnItsRowAlong) {
  struct TCase {
    const char* What;
    std::vector<TControl> Controls;
  };
  const TCase cases[] = {
      {"a column's texts, each pushing the next",
       {Control("static", {10, 10, 30, 18}, "aaaaaaaaaaaa", "a"), Control("static", {10, 30, 30, 38}, "b", "b"),
        Control("static", {34, 10, 50, 18}, "cccccccc", "c"), Control("static", {34, 30, 50, 38}, "d", "d"),
        Control("static", {56, 10, 70, 18}, "e", "e")}},
      {"buttons that meet in the middle",
       {Control("pushbutton", {10, 80, 50, 96}, "Übernehmen und weiter", "OK"),
        Control("pushbutton", {90, 80, 130, 96}, "Abbrechen und zurück", "Cancel")}},
      {"a centred one between",
       {Control("static", {6, 40, 30, 48}, "left one widened", "left"), Control("edit", {50, 40, 90, 48}, "", ""),
        Control("static", {110, 40, 134, 48}, "right one widened", "right")}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TDialogTemplate layout;
    layout.Box = {0, 0, 140, 100};
    layout.Controls = c.Controls;
    TDialogTemplate fitted = FittedToTexts(layout, LetterWidths(layout));
    ExpectKeepsTheTemplatesOrder(layout, fitted);
    for (size_t a = 0; a < layout.Controls.size(); ++a) {
      const TControl& control = fitted.Controls[a];
      if (control.Text != control.TemplateText) {
        EXPECT_EQ(control.Box.Width(), LetterWidth(control, control.Text));
      }
      for (size_t b = 0; b < layout.Controls.size(); ++b) {
        const TRect& was = layout.Controls[b].Box;
        if (was.top != layout.Controls[a].Box.top || was.left < layout.Controls[a].Box.right) continue;
        const int gap = std::min(was.left - layout.Controls[a].Box.right, 4);
        EXPECT_GE(fitted.Controls[b].Box.left - control.Box.right, gap) << a << " and " << b;
      }
    }
  }
}

}  // namespace
