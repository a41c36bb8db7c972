#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calc/DrawWindow.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtFontMatch.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"
#include "tests/support/TextAdvances.h"

// The recording surface measures text with a table taken from the real
// fonts; these tests keep the table true to them.
namespace {

// Both faces the program names are matched to the table's family.
const char* const ProgramFaces[] = {"HELVE", "System"};

int Advance64(const QFontMetricsF& metrics, const QString& text) {
  return qRound(metrics.horizontalAdvance(text) * 64);
}

class TextAdvancesTest : public testing::Test {
 protected:
  QImage Device{1, 1, QImage::Format_RGB32};
  TQtFonts Fonts;
};

TEST_F(TextAdvancesTest, EveryAdvanceIsTheMatchedFontsOwn) {
  ASSERT_FALSE(TextAdvanceTable().empty());
  for (const TFaceAdvances& face : TextAdvanceTable()) {
    for (const char* name : ProgramFaces) {
      const QFont& real = Fonts.FontFor(TFont(name, face.CellHeight));
      EXPECT_EQ(QFontInfo(real).family(), TextAdvanceFamily()) << name << " " << face.CellHeight;
      EXPECT_EQ(real.pixelSize(), face.PixelSize) << name << " " << face.CellHeight;
      QFontMetricsF metrics(real, &Device);
      for (int index = 0; index < TableCharCount; ++index) {
        const char32_t c = TableChar(index);
        EXPECT_EQ(face.Advances[static_cast<size_t>(index)], Advance64(metrics, QString(QChar(char16_t(c)))))
            << name << " " << face.CellHeight << " U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

TEST_F(TextAdvancesTest, EveryKerningPairIsTheMatchedFontsOwn) {
  ASSERT_FALSE(KerningTable().empty());
  for (const TKerningPair& pair : KerningTable()) {
    QFontMetricsF metrics(Fonts.FontFor(TFont("HELVE", pair.CellHeight)), &Device);
    const QString left(QChar(char16_t(pair.Left)));
    const QString right(QChar(char16_t(pair.Right)));
    EXPECT_EQ(Advance64(metrics, left + right) - Advance64(metrics, left) - Advance64(metrics, right), pair.Adjustment)
        << pair.CellHeight << " " << left.toStdString() << right.toStdString();
  }
}

// Every text the two modes draw, with the height of the font it is drawn
// in and the width the recording surface gave it.
struct TDrawnText {
  std::string Text;
  int FontHeight;
  int Width;
  bool operator<(const TDrawnText& other) const {
    return std::tie(Text, FontHeight, Width) < std::tie(other.Text, other.FontHeight, other.Width);
  }
};

void Collect(const TDrawLog& log, std::set<TDrawnText>& texts) {
  for (const TDrawOp& op : TextsOf(log)) texts.insert({op.Text, op.FontHeight, op.X2 - op.X});
}

void Paint(TDrawWindow& window, std::set<TDrawnText>& texts) {
  TRecordingDC dc;
  TRect rect = window.GetClientRect();
  window.Paint(dc, true, rect);
  Collect(dc.Log(), texts);
}

void Choose(TFakeServices& services, TDrawWindow& window, unsigned index) {
  services.DialogAnswers.push_back(TDialogAnswer::Check(501 + static_cast<int>(index)));
  ASSERT_TRUE(window.NewSubstance());
}

std::set<TDrawnText> TextsOfBothModes() {
  std::set<TDrawnText> texts;
  TFakeServices services;
  TDrawWindow autoWindow(nullptr);
  autoWindow.SetupWindow();
  Paint(autoWindow, texts);  // the prompt, in the surface's own font
  for (unsigned index = 0; index < 7; ++index) {
    Choose(services, autoWindow, index);
    Paint(autoWindow, texts);
    autoWindow.Mass = 88.02f;
    autoWindow.Moles = 0.0000123f;
    autoWindow.Particles = 1.204e24f;
    autoWindow.Volume = autoWindow.IsGas ? 44.8f : 0;
    autoWindow.CalcPending = true;
    Paint(autoWindow, texts);
    for (auto setup :
         {&TDrawWindow::SetupMassToMoles, &TDrawWindow::SetupMassToParticles, &TDrawWindow::SetupMassToVolume,
          &TDrawWindow::SetupMolesToMass, &TDrawWindow::SetupMolesToParticles, &TDrawWindow::SetupMolesToVolume,
          &TDrawWindow::SetupParticlesToMass, &TDrawWindow::SetupParticlesToMoles, &TDrawWindow::SetupParticlesToVolume,
          &TDrawWindow::SetupVolumeToMass, &TDrawWindow::SetupVolumeToMoles, &TDrawWindow::SetupVolumeToParticles})
      (autoWindow.*setup)();
  }

  TPracticeWindow manualWindow(nullptr);
  manualWindow.SetupWindow();
  for (unsigned index = 0; index < 7; ++index) {
    Choose(services, manualWindow, index);
    manualWindow.EvLButtonUp(0, TPoint{212, 72});  // a click on the first tile
    Paint(manualWindow, texts);
    // 40 g given, particles asked: grams to moles, then moles to particles.
    manualWindow.Mass = 40;
    manualWindow.Moles = manualWindow.Particles = manualWindow.Volume = 0;
    manualWindow.CalcPending = manualWindow.HaveGiven = true;
    services.RandomNumbers = {2, 0};
    manualWindow.Calculate();
    Paint(manualWindow, texts);
    services.RandomNumbers = {1, 0};  // the next question: moles from the mass
    manualWindow.EvLButtonUp(0, TPoint{60, 255});
    manualWindow.EvLButtonUp(0, TPoint{247, 200});
  }
  for (const auto& log : services.WindowSurfaces) Collect(*log, texts);
  return texts;
}

TEST_F(TextAdvancesTest, EveryTextIsAsWideAsOnTheScreen) {
  const std::map<int, TFont> fonts{{30, TFont("HELVE", 30)},
                                   {20, TFont("HELVE", 20)},
                                   {TRecordingDC::DefaultFontHeight, TFont("System", TRecordingDC::DefaultFontHeight)}};
  const std::set<TDrawnText> texts = TextsOfBothModes();
  ASSERT_GT(texts.size(), 100u);
  for (const TDrawnText& text : texts) {
    ASSERT_TRUE(fonts.contains(text.FontHeight)) << text.FontHeight;
    TQtDC dc(Device, TSize{1, 1}, Fonts);
    dc.SelectObject(fonts.at(text.FontHeight));
    const TSize extent = dc.GetTextExtent(text.Text.c_str());
    EXPECT_EQ(text.Width, extent.cx) << '"' << text.Text << "\" " << text.FontHeight;
    EXPECT_EQ(text.FontHeight, extent.cy) << '"' << text.Text << "\" " << text.FontHeight;
  }
}

}  // namespace
