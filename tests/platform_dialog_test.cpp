#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/CompoundDialog.h"
#include "dialogs/ConvertDialog.h"
#include "dialogs/IndexChecks.h"
#include "dialogs/InputDialog.h"
#include "platform/qt/QtServices.h"
#include "platform/Services.h"
#include "tests/support/ModalScript.h"
#include "platform/Translation.h"
#include "tests/support/TestCatalogue.h"

namespace {

constexpr int GiveUpMilliseconds = 10000;

// Execute blocks in the dialog's own loop, so the test answers from a timer
// armed before it: the first modal dialog that shows is handed to answer
// once it has the keyboard. A modal still up when the test gives up is
// closed, so that a broken dialog fails the test instead of hanging it.
class TModalAnswerer {
 public:
  explicit TModalAnswerer(std::function<void(QDialog&)> answer) : Answer(std::move(answer)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
    Timer.start(5);
    Waited.start();
  }

  bool Answered = false;
  bool GaveUp = false;

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (Waited.elapsed() > GiveUpMilliseconds) {
      GaveUp = true;
      Timer.stop();
      if (dialog) dialog->done(-1);
      return;
    }
    // Keys go where the student would type: into the dialog, once it has the keyboard.
    if (!dialog || Answered || !ModalHasTheKeyboard(*dialog)) return;
    Answered = true;
    Answer(*dialog);
  }

  std::function<void(QDialog&)> Answer;
  QTimer Timer;
  QElapsedTimer Waited;
};

template <class TWidget>
TWidget* Control(QDialog& dialog, int id) {
  return dialog.findChild<TWidget*>(QString::number(id));
}

void Click(QDialog& dialog, int id) {
  QPushButton* button = Control<QPushButton>(dialog, id);
  ASSERT_NE(button, nullptr) << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

class QtDialogTest : public testing::Test {
 protected:
  QtDialogTest() : Real(std::make_unique<TQtServices>()), Previous(InstallServices(Real.get())) {}
  ~QtDialogTest() override { InstallServices(Previous); }

  // Runs dialog, answering it with answer; the dialog's result.
  int Run(TDialog& dialog, std::function<void(QDialog&)> answer) {
    TModalAnswerer answerer(std::move(answer));
    int result = dialog.Execute();
    EXPECT_TRUE(answerer.Answered);
    EXPECT_FALSE(answerer.GaveUp);
    return result;
  }

  std::unique_ptr<TDialog> Make(const std::string& name) {
    if (name == "CONVERT") return std::make_unique<TConvertDialog>(&Parent, TargetChecks);
    if (name == "INPUT") return std::make_unique<TInputDialog>(&Parent, ValueText);
    return std::make_unique<TCompoundDialog>(&Parent, name.c_str(), SubstanceChecks);
  }

  std::unique_ptr<TServices> Real;
  TServices* Previous;
  TWindow Parent{nullptr};
  int SubstanceChecks[SubstanceCount] = {};
  int TargetChecks[TargetCount] = {};
  char ValueText[ValueTextSize] = {};
};

struct TTemplateCase {
  const char* Name;
  const char* Caption;
  std::vector<int> RadioIds;
  std::vector<int> EditIds;
  std::vector<int> StaticIds;
};

class QtDialogTemplateTest : public QtDialogTest, public testing::WithParamInterface<TTemplateCase> {};

TEST_P(QtDialogTemplateTest, BuildsItsControlsAtTheirIds) {
  const TTemplateCase& expected = GetParam();
  std::unique_ptr<TDialog> dialog = Make(expected.Name);
  int result = Run(*dialog, [&](QDialog& window) {
    EXPECT_EQ(window.windowTitle(), expected.Caption);
    for (int id : expected.RadioIds) EXPECT_NE(Control<QRadioButton>(window, id), nullptr) << id;
    for (int id : expected.EditIds) EXPECT_NE(Control<QLineEdit>(window, id), nullptr) << id;
    for (int id : expected.StaticIds) EXPECT_NE(Control<QWidget>(window, id), nullptr) << id;
    QPushButton* ok = Control<QPushButton>(window, IDOK);
    QPushButton* cancel = Control<QPushButton>(window, IDCANCEL);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    EXPECT_FALSE(ok->icon().isNull());  // the glyph
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(window.rect().contains(child->geometry())) << child->objectName().toStdString();
    Click(window, IDCANCEL);
  });
  EXPECT_EQ(result, 2);
}

const TTemplateCase TemplateCases[] = {
    {"AUTO", "Substance Choice", {501, 502, 503, 504, 505, 506, 507}, {}, {}},
    {"MANUAL", "Select a Substance", {501, 502, 503, 504, 505, 506, 507}, {}, {}},
    {"CONVERT", "What units do you want to convert to?", {511, 512, 513, 514}, {}, {}},
    {"INPUT", "Enter Value", {}, {510}, {102, 103, 104, 105}},
};

std::string TemplateName(const testing::TestParamInfo<TTemplateCase>& info) { return info.param.Name; }

INSTANTIATE_TEST_SUITE_P(Templates, QtDialogTemplateTest, testing::ValuesIn(TemplateCases), TemplateName);

// Where each word of a static text puts ink, in dialog coordinates.
struct TInk {
  QRect Box;
  const QLabel* Label;
  QString Word;
};

std::vector<TInk> InkOfWords(const QLabel& label) {
  std::vector<TInk> words;
  QFontMetrics metrics(label.font());
  QPoint origin = label.geometry().topLeft() + label.contentsRect().topLeft();
  const QString text = label.text();
  for (qsizetype start = 0; start < text.size();) {
    if (text[start] == ' ') {
      ++start;
      continue;
    }
    qsizetype end = start;
    while (end < text.size() && text[end] != ' ') ++end;
    QString word = text.mid(start, end - start);
    QRect ink = metrics.tightBoundingRect(word);
    ink.translate(origin + QPoint(metrics.horizontalAdvance(text.left(start)), metrics.ascent()));
    words.push_back({ink, &label, word});
    start = end;
  }
  return words;
}

class QtDialogTextTest : public QtDialogTemplateTest {};

const TInk* FindWord(const std::vector<TInk>& words, const QString& word) {
  for (const TInk& ink : words) {
    if (ink.Word == word) return &ink;
  }
  return nullptr;
}

// Formulas are built of separate texts (a subscript is a text of its own),
// and so is the raised exponent of the value dialog, so a face of other
// proportions than the templates were laid out for runs one into the next.
// Words are compared by their ink, over the height of their lines. The
// exponent stands between "10" and the word after its blanks.
void ExpectTextsFitAndClearEachOther(QDialog& window, const QString& afterExponent) {
  std::vector<TInk> words;
  std::vector<TInk> lines;  // the same words over the height of their line
  for (QLabel* label : window.findChildren<QLabel*>()) {
    QFontMetrics metrics(label->font());
    QRect room = label->contentsRect();
    QRect needed = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    std::string text = label->text().toStdString();
    if (needed.height() >= 2 * metrics.height()) {
      // Wrapped: every line within the rectangle.
      EXPECT_TRUE(room.contains(needed)) << text << " needs " << needed.width() << "x" << needed.height() << " in " << room.width() << "x" << room.height();
      continue;
    }
    // One line, unwrapped, its ink within the rectangle (a raised
    // exponent's rectangle is lower than a whole line).
    EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width()) << text;
    std::vector<TInk> own = InkOfWords(*label);
    // (A capital may reach left of where its text starts by its bearing.)
    QRect rect = label->geometry();
    for (const TInk& ink : own) {
      EXPECT_TRUE(ink.Box.top() >= rect.top() && ink.Box.bottom() <= rect.bottom() && ink.Box.right() <= rect.right())
          << text << ": " << ink.Word.toStdString();
    }
    words.insert(words.end(), own.begin(), own.end());
    int top = label->geometry().top() + room.top();
    for (TInk ink : own) {
      ink.Box.setTop(top);
      ink.Box.setBottom(top + metrics.height() - 1);
      lines.push_back(ink);
    }
  }
  for (size_t a = 0; a < words.size(); ++a) {
    for (size_t b = a + 1; b < words.size(); ++b) {
      if (lines[a].Label == lines[b].Label) continue;
      EXPECT_FALSE(lines[a].Box.intersects(lines[b].Box))
          << lines[a].Word.toStdString() << " runs into " << lines[b].Word.toStdString();
    }
  }
  // "1.25 x 10" with its raised "-5", then the word after.
  if (const TInk* exponent = FindWord(words, "-5")) {
    const TInk* ten = FindWord(words, "10");
    const TInk* after = FindWord(words, afterExponent);
    ASSERT_TRUE(ten && after);
    EXPECT_LT(ten->Box.right(), exponent->Box.left());
    EXPECT_LT(exponent->Box.right(), after->Box.left());
    EXPECT_LT(exponent->Box.bottom(), after->Box.bottom());
  }
}

TEST_P(QtDialogTextTest, EveryStaticTextFitsItsRectangleAndClearsTheOthers) {
  std::unique_ptr<TDialog> dialog = Make(GetParam().Name);
  Run(*dialog, [&](QDialog& window) {
    ExpectTextsFitAndClearEachOther(window, "is");
    Click(window, IDCANCEL);
  });
}

INSTANTIATE_TEST_SUITE_P(Templates, QtDialogTextTest, testing::ValuesIn(TemplateCases), TemplateName);

// German, whose texts are longer than the templates' room for the English:
// each dialog takes the width its texts need, in its face, at every scale.
class QtTranslatedDialogTextTest : public QtDialogTemplateTest {
 protected:
  TTestCatalogue German{{
      {"Enter Value", {"Wert eingeben"}},
      {"To use scientific notation use 'E' notation.",
       {"Für die wissenschaftliche Schreibweise verwenden Sie die E-Schreibweise."}},
      {"For example 1.25 x 10    is 1.25e-5.", {"Zum Beispiel ist 1,25 x 10    dasselbe wie 1,25e-5."}},
      {"Enter the value below using 3 significant figures:",
       {"Geben Sie den Wert unten mit 3 signifikanten Stellen ein:"}},
      {"What units do you want to convert to?", {"In welche Einheiten möchten Sie umrechnen?"}},
      {"&Mass", {"&Masse"}},
      {"M&oles", {"M&ol"}},
      {"&Atoms, molecules, formula units", {"&Atome, Moleküle oder Formeleinheiten"}},
      {"&Volume (for gases only)", {"&Volumen (nur bei Gasen)"}},
      {"Substance Choice", {"Auswahl des Stoffes"}},
      {"Select a Substance", {"Wählen Sie einen Stoff"}},
      {"Cancel", {"Abbrechen und schließen"}},
  }};
};

TEST_P(QtTranslatedDialogTextTest, EveryTextFitsItsControlAndClearsTheOthers) {
  std::unique_ptr<TDialog> dialog = Make(GetParam().Name);
  Run(*dialog, [&](QDialog& window) {
    ExpectTextsFitAndClearEachOther(window, "dasselbe");
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
      EXPECT_TRUE(window.rect().contains(button->geometry())) << button->text().toStdString();
    }
    EXPECT_EQ(Control<QPushButton>(window, IDCANCEL)->text(), "Abbrechen und schließen");
    Click(window, IDCANCEL);
  });
}

INSTANTIATE_TEST_SUITE_P(Translated, QtTranslatedDialogTextTest, testing::ValuesIn(TemplateCases), TemplateName);

// Each language of the catalogues, in every dialog: its texts fit their
// controls and clear each other, the raised "-5" after its "10".
class QtCatalogueDialogTextTest : public QtDialogTest,
                                  public testing::WithParamInterface<std::tuple<TTemplateCase, const char*>> {
 protected:
  void SetUp() override { ASSERT_TRUE(UseLanguage(std::get<1>(GetParam()))); }
  void TearDown() override { UseLanguage("en"); }

  // The word the example puts after the blanks that hold the exponent.
  static std::string WordAfterTheExponent() {
    const std::string example = Translated("For example 1.25 x 10    is 1.25e-5.");
    const size_t blanks = example.find("    ");
    const size_t word = example.find_first_not_of(' ', blanks);
    return example.substr(word, example.find(' ', word) - word);
  }
};

TEST_P(QtCatalogueDialogTextTest, EveryTextFitsItsControlAndClearsTheOthers) {
  std::unique_ptr<TDialog> dialog = Make(std::get<0>(GetParam()).Name);
  Run(*dialog, [&](QDialog& window) {
    ExpectTextsFitAndClearEachOther(window, WordAfterTheExponent().c_str());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
      EXPECT_TRUE(window.rect().contains(button->geometry())) << button->text().toStdString();
    }
    EXPECT_EQ(window.windowTitle().toStdString(), Translated(std::get<0>(GetParam()).Caption));
    Click(window, IDCANCEL);
  });
}

INSTANTIATE_TEST_SUITE_P(Catalogues, QtCatalogueDialogTextTest,
                         testing::Combine(testing::ValuesIn(TemplateCases), testing::Values("de", "es", "fr", "pt_BR")),
                         [](const testing::TestParamInfo<std::tuple<TTemplateCase, const char*>>& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param);
                         });

struct TEndingCase {
  const char* Name;
  std::function<void(QDialog&)> End;
  int Result;
};

class QtDialogEndingTest : public QtDialogTest, public testing::WithParamInterface<TEndingCase> {};

TEST_P(QtDialogEndingTest, EndsWithItsResult) {
  TConvertDialog dialog(&Parent, TargetChecks);
  EXPECT_EQ(Run(dialog, GetParam().End), GetParam().Result);
  EXPECT_EQ(dialog.GetResult(), GetParam().Result);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, QtDialogEndingTest,
    testing::Values(TEndingCase{"OkButton", [](QDialog& window) { Click(window, IDOK); }, 1},
                    TEndingCase{"CancelButton", [](QDialog& window) { Click(window, IDCANCEL); }, 2},
                    TEndingCase{"Enter", [](QDialog& window) { QTest::keyClick(&window, Qt::Key_Return); }, 1},
                    TEndingCase{"Escape", [](QDialog& window) { QTest::keyClick(&window, Qt::Key_Escape); }, 2},
                    TEndingCase{"CloseBox", [](QDialog& window) { window.close(); }, 2}),
    [](const testing::TestParamInfo<TEndingCase>& info) { return info.param.Name; });

TEST_F(QtDialogTest, RadioButtonsAreAutomatic) {
  unsigned index = 2;
  IndexToChecks(SubstanceChecks, &index);
  TCompoundDialog dialog(&Parent, "AUTO", SubstanceChecks);
  int result = Run(dialog, [](QDialog& window) {
    EXPECT_TRUE(Control<QRadioButton>(window, 503)->isChecked());
    QTest::mouseClick(Control<QRadioButton>(window, 505), Qt::LeftButton);
    EXPECT_TRUE(Control<QRadioButton>(window, 505)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(window, 503)->isChecked());
    QTest::mouseClick(Control<QRadioButton>(window, 505), Qt::LeftButton);  // a checked one stays checked
    EXPECT_TRUE(Control<QRadioButton>(window, 505)->isChecked());
    Click(window, IDOK);
  });
  EXPECT_EQ(result, 1);
  ChecksToIndex(SubstanceChecks, &index);
  EXPECT_EQ(index, 4u);
  EXPECT_EQ(std::count(std::begin(SubstanceChecks), std::end(SubstanceChecks), 1), 1);
}

TEST_F(QtDialogTest, OpensWithNoButtonCheckedWhenTheIndexIsOutside) {
  unsigned index = 9;
  IndexToChecks(SubstanceChecks, &index);
  TCompoundDialog dialog(&Parent, "MANUAL", SubstanceChecks);
  int result = Run(dialog, [](QDialog& window) {
    for (int id = 501; id <= 507; ++id) EXPECT_FALSE(Control<QRadioButton>(window, id)->isChecked()) << id;
    Click(window, IDOK);
  });
  EXPECT_EQ(result, 1);
  for (int check : SubstanceChecks) EXPECT_EQ(check, 0);
}

TEST_F(QtDialogTest, ValueFieldTakesFourteenCharacters) {
  TInputDialog dialog(&Parent, ValueText);
  int result = Run(dialog, [](QDialog& window) {
    QLineEdit* edit = Control<QLineEdit>(window, 510);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClicks(edit, "1.2345678e-2099");
    EXPECT_EQ(edit->text(), "1.2345678e-209");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(ValueText, "1.2345678e-209");
}

TEST_F(QtDialogTest, EmptyValueFieldGivesAnEmptyText) {
  std::memset(ValueText, 0, sizeof ValueText);
  TInputDialog dialog(&Parent, ValueText);
  EXPECT_EQ(Run(dialog, [](QDialog& window) { Click(window, IDOK); }), 1);
  EXPECT_STREQ(ValueText, "");
}

TEST_F(QtDialogTest, CancelLeavesTheBufferAsPrepared) {
  TInputDialog dialog(&Parent, ValueText);
  int result = Run(dialog, [](QDialog& window) {
    QTest::keyClicks(Control<QLineEdit>(window, 510), "42");
    QTest::keyClick(&window, Qt::Key_Escape);
  });
  EXPECT_EQ(result, 2);
  EXPECT_STREQ(ValueText, "");
}

}  // namespace

namespace {

// The radio button that has the keyboard focus, by id, or 0.
int FocusedRadio(QDialog& window) {
  auto* radio = qobject_cast<QRadioButton*>(window.focusWidget());
  return radio ? radio->objectName().toInt() : 0;
}

int CheckedRadio(QDialog& window) {
  for (QRadioButton* radio : window.findChildren<QRadioButton*>()) {
    if (radio->isChecked()) return radio->objectName().toInt();
  }
  return 0;
}

struct TRadioKeysCase {
  const char* Template;
  unsigned Index;  // checked on opening
  int First;       // the group's first button
  int Count;
};

class QtDialogRadioKeysTest : public QtDialogTest, public testing::WithParamInterface<TRadioKeysCase> {};

// Without a mouse: the dialog opens on its checked button, Tab leaves the
// group and comes back to the checked button, and the arrows move the check.
TEST_P(QtDialogRadioKeysTest, FocusStartsOnTheCheckAndArrowsMoveIt) {
  const TRadioKeysCase& keys = GetParam();
  unsigned index = keys.Index;
  std::string name = keys.Template;
  if (name == "CONVERT") IndexToChecks(TargetChecks, &index);
  else IndexToChecks(SubstanceChecks, &index);
  std::unique_ptr<TDialog> dialog = Make(name);
  int checkedId = keys.First + static_cast<int>(keys.Index);
  int result = Run(*dialog, [&](QDialog& window) {
    EXPECT_EQ(FocusedRadio(window), checkedId);
    // Around the tab chain: the group is one stop, at its checked button.
    std::vector<int> radioStops;
    for (int press = 0; press < 4; ++press) {
      QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
      if (int id = FocusedRadio(window)) radioStops.push_back(id);
    }
    EXPECT_EQ(radioStops, std::vector<int>{checkedId});
    while (!FocusedRadio(window)) QTest::keyClick(window.focusWidget(), Qt::Key_Tab);

    QTest::keyClick(window.focusWidget(), Qt::Key_Down);
    int next = keys.First + (static_cast<int>(keys.Index) + 1) % keys.Count;
    EXPECT_EQ(CheckedRadio(window), next);
    EXPECT_EQ(FocusedRadio(window), next);
    QTest::keyClick(window.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(CheckedRadio(window), checkedId);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(result, 1);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, QtDialogRadioKeysTest,
                         testing::Values(TRadioKeysCase{"AUTO", 2, 501, 7}, TRadioKeysCase{"MANUAL", 6, 501, 7},
                                         TRadioKeysCase{"CONVERT", 0, 511, 4}),
                         [](const testing::TestParamInfo<TRadioKeysCase>& info) {
                           return std::string(info.param.Template);
                         });

}  // namespace
