#pragma once

#include <gtest/gtest.h>

#include <string>

#include "calc/DrawWindow.h"
#include "tests/chart_layout.h"
#include "tests/support/ExpectedRow.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordingDC.h"

namespace calc_test {

// Auto-mode substances by their place in the substance choice.
enum : unsigned { H2 = 0, He, H2O, CO2, NaCl, H2SO4, Na2CO3 };

// Font heights: the window's two fonts and a fresh surface's own.
constexpr int Large = 30;
constexpr int Small = 20;
constexpr int SurfaceFont = TRecordingDC::DefaultFontHeight;

// The Auto-mode window with its tiles loaded, on scripted services.
class CalcTest : public testing::Test {
 protected:
  CalcTest() { window.SetupWindow(); }

  void Choose(unsigned index) {
    services.DialogAnswers.push_back(TDialogAnswer::Check(501 + static_cast<int>(index)));
    ASSERT_TRUE(window.NewSubstance());
  }

  // Answers the next Enter Value dialog with text.
  void Type(const std::string& text) { services.DialogAnswers.push_back(TDialogAnswer::Type(text)); }

  TDrawLog PaintLog() {
    TRecordingDC dc;
    TRect rect = window.GetClientRect();
    window.Paint(dc, true, rect);
    return dc.Log();
  }

  TFakeServices services;
  TDrawWindow window{nullptr};
};

}  // namespace calc_test
