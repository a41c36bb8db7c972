#pragma once

#include <string>
#include <vector>

// What a student may type into the Enter Value field: every hostile class,
// and as many sound values so that charts get worked to the end.
inline const std::vector<std::string>& StudentTexts() {
  static const std::vector<std::string> texts = {
      "", "   ", "grams", "0", "-0", "-5", "1e39", "1e-50", "inf", "nan", "0x1p3", "12345678901234", "5 grams",
      "123456789012345678", "1e-24", "1e14", "1e36",
      "12.345", "6.022e23", "0.0004", "2", "44.8", "1", "100", "0.5", "3e22", "18.02", "7",
  };
  return texts;
}
