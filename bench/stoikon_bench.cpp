// Speed of the paths a student waits on: number display, and painting the
// busiest screens of both modes, onto the recording surface (the program's
// own work) and onto a Qt image (with the text rendering).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>

#include "calc/DrawWindow.h"
#include "calc/SigFigs.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/QtFontMatch.h"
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

// A complete Auto-mode chart of carbon dioxide.
void SetUpAutoChart(TFakeServices& services, TDrawWindow& window) {
  window.SetupWindow();
  services.DialogAnswers.push_back(TDialogAnswer::Check(504));
  window.NewSubstance();
  window.Mass = 44.01f;
  window.Moles = 1;
  window.Particles = 6.02e23f;
  window.Volume = 22.4f;
  window.CalcPending = true;
}

// The exercise screen of sulfur dioxide with a question posed.
void SetUpExercise(TFakeServices& services, TPracticeWindow& window) {
  window.SetupWindow();
  services.DialogAnswers.push_back(TDialogAnswer::Check(501));
  window.NewSubstance();
  window.Particles = 3e22f;
  window.CalcPending = true;
  window.HaveGiven = true;
  services.RandomNumbers = {0, 2};
  window.Calculate();
}

template <class TWindowKind, void (*SetUp)(TFakeServices&, TWindowKind&)>
void BM_PaintRecorded(benchmark::State& state) {
  TFakeServices services;
  TWindowKind window(nullptr);
  SetUp(services, window);
  TRect rect{0, 0, 1024, 768};
  for (auto _ : state) {
    TRecordingDC dc;
    window.Paint(dc, true, rect);
    benchmark::DoNotOptimize(dc.Log().size());
  }
}
BENCHMARK(BM_PaintRecorded<TDrawWindow, SetUpAutoChart>)->Name("BM_PaintAutoChart/Recorded");
BENCHMARK(BM_PaintRecorded<TPracticeWindow, SetUpExercise>)->Name("BM_PaintExercise/Recorded");

template <class TWindowKind, void (*SetUp)(TFakeServices&, TWindowKind&)>
void BM_PaintOnQt(benchmark::State& state) {
  TFakeServices services;
  TWindowKind window(nullptr);
  SetUp(services, window);
  TQtFonts fonts;
  QImage image(1024, 768, QImage::Format_RGB32);
  TRect rect{0, 0, 1024, 768};
  for (auto _ : state) {
    image.fill(Qt::white);
    TQtDC dc(image, TSize{1024, 768}, fonts);
    window.Paint(dc, true, rect);
  }
}
BENCHMARK(BM_PaintOnQt<TDrawWindow, SetUpAutoChart>)->Name("BM_PaintAutoChart/Qt");
BENCHMARK(BM_PaintOnQt<TPracticeWindow, SetUpExercise>)->Name("BM_PaintExercise/Qt");

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
