#include "calc/SpokenText.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "calc/NumberDisplay.h"
#include "calc/ScreenTexts.h"
#include "calc/SigFigs.h"
#include "platform/LocalNumbers.h"
#include "platform/Translation.h"

std::string SpokenNumber(float value) {
  char text[30];
  FormatNumberText(text, value);
  // A split value whose text has no exponent (999, 0.0005) is drawn plain.
  if (value == 0 || !TakesSplitForm(value) || !std::strpbrk(text, "eE")) return text;
  return SpokenSplitText(text);
}

std::string SpokenSplitText(const char* numberText) {
  const char* exponent = std::strpbrk(numberText, "eE");
  if (!exponent) return SpokenPhrase({LocalDecimals(numberText)});
  const std::string mantissa =
      SpokenPhrase({LocalDecimals(std::string_view(numberText, static_cast<size_t>(exponent - numberText)))});
  const int power = std::atoi(exponent + 1);
  std::string powerText = std::to_string(std::abs(power));
  // Translators: a negative power of ten as a screen reader says it; {1} is the power's digits.
  if (power < 0) powerText = Filled(Translated("minus {1}"), {powerText});
  // Translators: a number written as mantissa times a power of ten, as a screen reader says it: {1} is the
  // mantissa, as "1.25", {2} the power, as "23" or "minus 5".
  return Filled(Translated("{1} times 10 to the {2}"), {mantissa, powerText});
}

namespace {

// The drawn abbreviations, as words, English: each is compared and said in
// the language in use.
struct TAbbreviation {
  const char* Drawn;
  const char* Said;
};

// Translators: how a screen reader says grams per mole, the unit of the gram formula mass.
constexpr const char* GramsPerMole = ForTranslation("grams per mole");
// Translators: how a screen reader says a part of Manual mode's abbreviations of formula units.
constexpr const char* Formula = ForTranslation("formula");
// Translators: how a screen reader says a part of Manual mode's abbreviations of formula units.
constexpr const char* Units = ForTranslation("units");

constexpr TAbbreviation Abbreviations[] = {
    // Translators: grams abbreviated, as the screens draw it after a mass (a word of their texts, without
    // blanks); a screen reader says the next text for it.
    {ForTranslation("g"),
     // Translators: how a screen reader says the abbreviation of grams.
     ForTranslation("grams")},
    // Translators: liters abbreviated, as the screens draw it after a volume (a word of their texts, without
    // blanks); a screen reader says the next text for it.
    {ForTranslation("l"),
     // Translators: how a screen reader says the abbreviation of liters.
     ForTranslation("liters")},
    {GfmUnit, GramsPerMole},
    // Translators: grams per mole as Manual mode draws it after the current weight (a word of its texts,
    // without blanks).
    {ForTranslation("grams/mole"), GramsPerMole},
    // The equals sign, drawn as it is in every language.
    {"=",
     // Translators: how a screen reader says the equals sign.
     ForTranslation("equals")},
    // Translators: a part of Manual mode's abbreviations of formula units (a word of its texts, without blanks).
    {ForTranslation("frm"), Formula},
    // Translators: a part of Manual mode's abbreviations of formula units (a word of its texts, without blanks).
    {ForTranslation("form"), Formula},
    // Translators: a part of Manual mode's abbreviations of formula units (a word of its texts, without blanks).
    {ForTranslation("unt"), Units},
    // Translators: a part of Manual mode's abbreviations of formula units (a word of its texts, without blanks).
    {ForTranslation("unts"), Units},
};

void AddWord(std::string& phrase, std::string_view word) {
  for (const TAbbreviation& abbreviation : Abbreviations) {
    if (word != Translated(abbreviation.Drawn)) continue;
    word = Translated(abbreviation.Said);
    break;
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
