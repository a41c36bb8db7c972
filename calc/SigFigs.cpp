#include "calc/SigFigs.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/LocalNumbers.h"

// Each step is stored as a float on purpose: decimal ties such as 2.015 only
// round up because the scaled value is rounded to single precision first.
float RoundToSigFigs(float x, int n) {
  // The scaling loops only end for a positive finite value.
  if (!(x > 0) || !std::isfinite(x)) return x;
  const double upper = std::pow(10.0, static_cast<double>(n));
  const double lower = std::pow(10.0, static_cast<double>(n) - 1);
  const bool scaleUp = upper >= x;
  int count = 0;
  if (scaleUp) {
    while (lower > x) {
      x = static_cast<float>(x * 10.0);
      ++count;
    }
  } else {
    while (upper < x) {
      x = static_cast<float>(x * 0.1);
      ++count;
    }
  }
  x = static_cast<float>(x + 0.5);
  x = static_cast<float>(std::floor(static_cast<double>(x)));
  const double scale = std::pow(10.0, count);
  return static_cast<float>(scaleUp ? x / scale : x * scale);
}

void FormatNumberText(char* text, float value) {
  char point[30];
  std::snprintf(point, sizeof point, "%.3g", static_cast<double>(value));
  std::snprintf(text, 30, "%s", LocalDecimals(point).c_str());
}

void AppendChar(char* text, char ch) {
  char scratch[100];
  const size_t length = strnlen(text, sizeof scratch);
  // The text, the new character and the NUL must fit the scratch copy.
  if (length + 2 > sizeof scratch) return;
  std::memcpy(scratch, text, length);
  scratch[length] = ch;
  scratch[length + 1] = '\0';
  std::memcpy(text, scratch, length + 2);
}
