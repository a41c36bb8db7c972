#include <gtest/gtest.h>

#include <QAccessible>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "calc/DrawWindow.h"
#include "platform/Translation.h"
#include "practice/FactorExercise.h"
#include "practice/PracticeWindow.h"
#include "tests/support/QtKeyboardFixture.h"

namespace {

// The real frame in German, worked with the keyboard alone as a German
// student works it: the menus by their German key letters, a decimal comma
// typed, German texts in the boxes, on the screen and for the screen reader.
class QtGermanKeyboardTest : public QtKeyboardOnlyTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(UseLanguage("de"));
    QtKeyboardOnlyTest::SetUp();
  }
  void TearDown() override {
    QtKeyboardOnlyTest::TearDown();
    UseLanguage("en");
  }

  // The key of the letter a menu text marks with '&', as the catalogue writes it.
  static Qt::Key KeyLetterOf(const char* english) {
    const std::string text = Translated(english);
    const size_t amp = text.find('&');
    EXPECT_NE(amp, std::string::npos) << text;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.at(amp + 1))));
    return static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
  }

  // A caption in German: the catalogue has it, and it is not the English.
  static std::string German(const char* english) {
    const std::string text = Translated(english);
    EXPECT_NE(text, english) << "no German for \"" << english << '"';
    return text;
  }

  // The texts the client's picture shows.
  std::vector<std::string> PictureTexts() const {
    std::vector<std::string> texts;
    for (const TDrawOp& op : Frame->GetClientWindow()->Picture())
      if (op.Kind == TDrawOp::TextOp) texts.push_back(op.Text);
    return texts;
  }

  // Whether the picture writes its numbers with a decimal comma and none with a point.
  testing::AssertionResult NumbersHaveADecimalComma() const {
    const std::regex comma("[0-9],[0-9]"), point("[0-9]\\.[0-9]");
    int commas = 0;
    for (const std::string& text : PictureTexts()) {
      if (std::regex_search(text, point)) return testing::AssertionFailure() << "\"" << text << "\" has a point";
      commas += std::regex_search(text, comma);
    }
    if (commas == 0) return testing::AssertionFailure() << "no number with a decimal comma";
    return testing::AssertionSuccess();
  }

  // What the screen reader finds in the client: the model's German lines,
  // each by the name the client's interface gives it.
  void ExpectReaderNamesInGerman() const {
    TWindow* client = Frame->GetClientWindow();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(PeerWidget(client));
    ASSERT_NE(iface, nullptr);
    const std::vector<TAccessibleItem> items = client->GetAccessibleItems();
    ASSERT_EQ(iface->childCount(), static_cast<int>(items.size()));
    for (int i = 0; i < iface->childCount(); ++i)
      EXPECT_EQ(iface->child(i)->text(QAccessible::Name).toStdString(), items[static_cast<size_t>(i)].Name);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), client->GetTitle());
    EXPECT_EQ(client->GetTitle(), German(Frame->AutoMode ? AutoModeName : ManualModeName));
    // The numbers are read with their comma too.
    bool comma = false;
    for (const TAccessibleItem& item : items) comma |= std::regex_search(item.Name, std::regex("[0-9],[0-9]"));
    EXPECT_TRUE(comma);
  }
};

TEST_F(QtGermanKeyboardTest, AWholeManualChart) {
  TPracticeWindow& window = BuildSulfurDioxide();
  ASSERT_TRUE(window.QuestionActive);
  EXPECT_EQ(Count(German("Goody for you!!")), 1);
  EXPECT_TRUE(NumbersHaveADecimalComma());
  ExpectReaderNamesInGerman();

  PickTheRightFactors(window);

  EXPECT_TRUE(IsChartComplete(window));
  EXPECT_EQ(Count(German("Hooray!!!")), 3);
  EXPECT_EQ(Count("Hooray!!!"), 0);
  EXPECT_EQ(Unexpected, 0);
}

TEST_F(QtGermanKeyboardTest, AWholeAutoChartWithADecimalCommaTyped) {
  Menu(KeyLetterOf("&Mode"), KeyLetterOf("&Auto"));
  ASSERT_TRUE(Frame->AutoMode);
  // H2O, two down from the first.
  Press(Qt::Key_F2, Qt::NoModifier, {Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})});
  TDrawWindow& window = *Frame->DrawWindow;
  ASSERT_EQ(window.SubstanceIndex, 2);

  Menu(KeyLetterOf("&Calculation"), KeyLetterOf("New &Mass"), {Keys({Qt::Key_Return}, "36,5")});
  EXPECT_FLOAT_EQ(window.Mass, 36.5f);
  Menu(KeyLetterOf("&Calculation"), KeyLetterOf("&Calculate"), {ConvertTo(512)});  // to moles
  EXPECT_NE(window.Moles, 0.0f);
  Menu(KeyLetterOf("&Calculation"), KeyLetterOf("&Calculate"), {ConvertTo(513)});  // to molecules
  EXPECT_NE(window.Particles, 0.0f);
  EXPECT_FALSE(window.CalcPending);  // the chart of a liquid is complete

  EXPECT_TRUE(NumbersHaveADecimalComma());
  ExpectReaderNamesInGerman();
  // The dialogs were up under their German titles.
  EXPECT_EQ(Count(German("Substance Choice")), 1);
  EXPECT_EQ(Count(German("Enter Value")), 1);
  EXPECT_EQ(Count(German("What units do you want to convert to?")), 2);
  EXPECT_EQ(Unexpected, 0);
}

}  // namespace
