#include "calc/SpokenText.h"

#include <cstdlib>
#include <cstring>

#include "calc/NumberDisplay.h"
#include "calc/SigFigs.h"

std::string SpokenNumber(float value) {
  char text[30];
  FormatNumberText(text, value);
  // A split value whose text has no exponent (999, 0.0005) is drawn plain.
  if (value == 0 || !TakesSplitForm(value) || !std::strpbrk(text, "eE")) return text;
  return SpokenSplitText(text);
}

std::string SpokenSplitText(const char* numberText) {
  const char* exponent = std::strpbrk(numberText, "eE");
  if (!exponent) return SpokenPhrase({numberText});
  std::string mantissa(numberText, static_cast<size_t>(exponent - numberText));
  return SpokenPhrase({mantissa, "times 10 to the", std::to_string(std::atoi(exponent + 1))});
}

std::string SpokenPhrase(std::initializer_list<std::string_view> pieces) {
  std::string phrase;
  bool blankDue = false;
  for (std::string_view piece : pieces) {
    for (char c : piece) {
      if (c == ' ') {
        blankDue = !phrase.empty();
        continue;
      }
      if (blankDue && c != ':' && c != '?') phrase += ' ';
      blankDue = false;
      phrase += c;
    }
    blankDue = !phrase.empty();
  }
  return phrase;
}
