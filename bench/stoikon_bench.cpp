// Speed of the paths a student waits on: number display, and repainting the
// fullest screen of each mode: painted onto the recording surface (the
// program's own work), painted straight onto a Qt image (as windows did
// before they kept their picture), and the window's picture replayed by its
// Qt widget from scratch, at 100 % and 400 % and in high contrast.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <string>

#include "calc/DrawWindow.h"
#include "calc/QuantityKind.h"
#include "calc/SigFigs.h"
#include "platform/Dialog.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtFontMatch.h"
#include "platform/qt/QtTextMeasure.h"
#include "platform/qt/QtWindowPeer.h"
#include "practice/FactorExercise.h"
#include "practice/PracticeLayout.h"
#include "practice/PracticeWindow.h"
#include "tests/support/FakeServices.h"

namespace {

const float Values[] = {2.015f, 999.7f, 6.022e23f, 0.0000123f, 12.345f, 1e-20f, 3.3e30f, 58.44f};

void BM_RoundToSigFigs(benchmark::State& state) {
  for (auto _ : state) {
    for (float value : Values) benchmark::DoNotOptimize(RoundToSigFigs(value, 3));
  }
}
BENCHMARK(BM_RoundToSigFigs);

void BM_NumberTextAndSplit(benchmark::State& state) {
  TFakeServices services;
  TDrawWindow window(nullptr);
  for (auto _ : state) {
    for (float value : Values) {
      FormatNumberText(window.NumberText, value);
      benchmark::DoNotOptimize(window.SplitMantissa());
      window.BuildExponentText();
    }
  }
}
BENCHMARK(BM_NumberTextAndSplit);

// The client area of the frame on a 1024 x 768 screen, below the menu and
// control bars.
constexpr TSize ClientSize{1024, 707};

// Scripted services that act as the screen does where a repaint's cost
// depends on it: surfaces measure text with Qt's fonts, so the picture holds
// the texts and positions the screen shows; the window is shown, so that
// what is drawn after a modal lands on the picture repainted under it.
class TScreenServices : public TFakeServices {
 public:
  const TTextMeasure& TextMeasure() override { return Measure; }

  TQtFonts Fonts;

 private:
  TQtTextMeasure Measure{Fonts};
};

// A mode window on the screen services, given a substance as the frame does.
template <class TWindowKind>
struct TModeScreen {
  explicit TModeScreen(int substanceCheck) {
    window.Attr.W = ClientSize.cx;
    window.Attr.H = ClientSize.cy;
    services.Shown = &window;
    window.SetupWindow();
    services.DialogAnswers.push_back(TDialogAnswer::Check(substanceCheck));
    window.NewSubstance();
    window.Invalidate(true);
  }

  // Whether the script ran as planned, every answer and random number used.
  bool RanAsScripted() const {
    return IsChartComplete(window) && services.DialogAnswers.empty() && services.UnansweredDialogs == 0 &&
           services.RandomNumbers.empty() && services.UnscriptedDraws == 0;
  }

  TScreenServices services;
  TWindowKind window{nullptr};
};

// Auto mode at its fullest: carbon dioxide from 88 g to a complete chart.
// The picture then holds the chart's repaint before the last Calculate and
// that Calculate's setup, moles to molecules with two split numbers, which
// ends by drawing the chart complete.
struct TFullestAuto : TModeScreen<TDrawWindow> {
  static constexpr int CarbonDioxide = 504;
  static constexpr int TargetMoles = 512, TargetParticles = 513, TargetVolume = 514;

  TFullestAuto() : TModeScreen(CarbonDioxide) {
    services.DialogAnswers.push_back(TDialogAnswer::Type("88"));
    window.NewMass();
    for (int target : {TargetMoles, TargetVolume, TargetParticles}) {
      services.DialogAnswers.push_back(TDialogAnswer::Check(target));
      window.Calculate();
    }
  }

  // The complete chart clears CalcPending, so that a repaint would show the
  // start screen: each direct repaint starts from the chart again.
  void BeforeRepaint() { window.CalcPending = true; }
};

// Manual mode at its fullest: sulfur dioxide's gram formula mass built from
// its tiles, then 3e22 molecules given and three questions answered by the
// right picks, the last two of two factors each. The picture then holds the
// last question's repaint (chart, factor boxes, question, given fraction)
// and its picks and answer, as the screen shows them under the last
// "Hooray!!!".
struct TFullestManual : TModeScreen<TPracticeWindow> {
  static constexpr int SulfurDioxide = 501;

  TFullestManual() : TModeScreen(SulfurDioxide) {
    // Given 3e22 molecules; asked moles, then mass, then volume.
    services.RandomNumbers = {KindParticles, 29, KindMoles, KindParticles, KindMass, KindParticles, KindVolume,
                              KindParticles};
    for (int tile : {0, 1, 1}) Click(TileRect(tile));
    // At most two factors for each of the three questions.
    for (int picks = 0; picks < 6 && window.QuestionActive; ++picks) Click(BoxOf(window.Route[window.Step]));
  }

  void BeforeRepaint() {}

 private:
  void Click(const TRect& target) {
    services.PaintShown();
    window.EvLButtonUp(0, TPoint{(target.left + target.right) / 2, (target.top + target.bottom) / 2});
  }
  static TRect BoxOf(int factor) {
    for (const TFactorBox& box : FactorBoxes) {
      if (box.Factor == factor) return box.Box;
    }
    return {};
  }
};

template <class TFullest>
bool Ready(benchmark::State& state, const TFullest& screen) {
  if (screen.RanAsScripted()) return true;
  state.SkipWithError("the script did not reach the complete chart");
  return false;
}

template <class TFullest>
void BM_PaintRecorded(benchmark::State& state) {
  TFullest screen;
  if (!Ready(state, screen)) return;
  TRect rect = screen.window.GetClientRect();
  for (auto _ : state) {
    screen.BeforeRepaint();
    TRecordingDC dc;
    screen.window.Paint(dc, true, rect);
    benchmark::DoNotOptimize(dc.Log().size());
  }
}

// Paint drawn straight onto the window's image, erased first.
template <class TFullest>
void BM_PaintOnQt(benchmark::State& state) {
  TFullest screen;
  if (!Ready(state, screen)) return;
  QImage image(ClientSize.cx, ClientSize.cy, QImage::Format_RGB32);
  TRect rect = screen.window.GetClientRect();
  for (auto _ : state) {
    screen.BeforeRepaint();
    image.fill(Qt::white);
    TQtDC dc(image, screen.services.Screen, screen.services.Fonts);
    screen.window.Paint(dc, true, rect);
  }
}

// The picture replayed from scratch, as the widget does when the picture
// begins anew or the zoom, the palette or the size changes: by a widget of
// the window's size that has never shown it, onto a new image. Zoomed, the
// window shows the part of the picture that fits.
template <class TFullest>
void BM_Replay(benchmark::State& state, int zoomPercent, bool highContrast) {
  TFullest screen;
  if (!Ready(state, screen)) return;
  screen.window.SetView(TViewSettings{.ZoomPercent = zoomPercent, .HighContrast = highContrast}, TSize{});
  for (auto _ : state) {
    state.PauseTiming();
    auto widget = std::make_unique<TQtWindowWidget>(screen.window, nullptr, screen.services.Fonts);
    widget->resize(ClientSize.cx, ClientSize.cy);
    state.ResumeTiming();
    benchmark::DoNotOptimize(widget->ShownImage().constBits());
    state.PauseTiming();
    widget.reset();
    state.ResumeTiming();
  }
  state.counters["ops"] = static_cast<double>(screen.window.Picture().size());
}

template <class TFullest>
void RegisterRepaints(const char* name) {
  std::string base = name;
  benchmark::RegisterBenchmark((base + "/Recorded").c_str(), BM_PaintRecorded<TFullest>);
  benchmark::RegisterBenchmark((base + "/PaintOnQt").c_str(), BM_PaintOnQt<TFullest>);
  benchmark::RegisterBenchmark((base + "/Replay100").c_str(), BM_Replay<TFullest>, 100, false);
  benchmark::RegisterBenchmark((base + "/Replay400").c_str(), BM_Replay<TFullest>, 400, false);
  benchmark::RegisterBenchmark((base + "/Replay400HighContrast").c_str(), BM_Replay<TFullest>, 400, true);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  RegisterRepaints<TFullestAuto>("BM_FullestAuto");
  RegisterRepaints<TFullestManual>("BM_FullestManual");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
