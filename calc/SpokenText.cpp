#include "calc/SpokenText.h"

#include <cctype>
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
  int power = std::atoi(exponent + 1);
  return SpokenPhrase({mantissa, "times 10 to the", power < 0 ? "minus" : "", std::to_string(std::abs(power))});
}

namespace {

// The drawn abbreviations, as words.
struct TAbbreviation {
  std::string_view Drawn;
  std::string_view Said;
};
constexpr TAbbreviation Abbreviations[] = {
    {"g", "grams"},    {"l", "liters"},   {"g/mol", "grams per mole"}, {"grams/mole", "grams per mole"},
    {"=", "equals"},   {"frm", "formula"}, {"form", "formula"},         {"unt", "units"},
    {"unts", "units"},
};

void AddWord(std::string& phrase, std::string_view word) {
  for (const TAbbreviation& abbreviation : Abbreviations) {
    if (word == abbreviation.Drawn) word = abbreviation.Said;
  }
  // A colon or question mark drawn after a blank still ends the word before.
  bool joins = word.front() == ':' || word.front() == '?';
  if (!phrase.empty() && !joins) phrase += ' ';
  phrase += word;
}

}  // namespace

std::string SpokenPhrase(std::initializer_list<std::string_view> pieces) {
  std::string phrase;
  for (std::string_view piece : pieces) {
    size_t start = 0;
    while (start < piece.size()) {
      if (piece[start] == ' ') {
        ++start;
        continue;
      }
      size_t end = piece.find(' ', start);
      if (end == std::string_view::npos) end = piece.size();
      AddWord(phrase, piece.substr(start, end - start));
      start = end;
    }
  }
  return phrase;
}

std::string SpokenFormula(const char* formula) {
  std::string spoken;
  for (const char* c = formula; *c; ++c) {
    // A lower-case letter ends its element's symbol; a digit goes on a number.
    bool continues = std::islower(static_cast<unsigned char>(*c)) ||
                     (std::isdigit(static_cast<unsigned char>(*c)) && c != formula &&
                      std::isdigit(static_cast<unsigned char>(c[-1])));
    if (!spoken.empty() && !continues) spoken += ' ';
    spoken += *c;
  }
  return spoken;
}
