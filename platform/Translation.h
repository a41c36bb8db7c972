#pragma once

// The program's texts in the student's language. Every text is written in
// English where it is used, and marked for the catalogues (po/) as the
// argument of one of these functions; a catalogue gives its translation.
// English is the texts themselves: with no catalogue in use every function
// returns the very text it was given.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text kept in a constant; it is translated where it is used.
constexpr const char* ForTranslation(const char* text) { return text; }

// The translation of text, or text itself when the language has none.
const char* Translated(const char* text);
// The same, for a text that reads differently in context (po's msgctxt).
const char* TranslatedIn(const char* context, const char* text);
// The translation of singular/plural for the count n, by the language's
// plural rule; English takes singular for 1 and plural otherwise.
const char* TranslatedPlural(const char* singular, const char* plural, unsigned long n);

// A pattern's pieces in order: text between places as it stands, and each
// place "{1}" to "{9}" (its Text the place as written, its Place the number).
struct TPatternPiece {
  std::string_view Text;
  int Place = 0;  // 0: text
};
std::vector<TPatternPiece> PatternPieces(std::string_view pattern);

// The pattern with each "{1}" to "{9}" replaced by the value of that number;
// a translation puts the numbered places in its own order. A brace that
// names no value stays as it is.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// Uses the catalogue for a language code ("de", "de_DE.UTF-8", "pt-BR");
// returns false, and goes back to English, for a code no catalogue serves.
bool UseLanguage(std::string_view code);
// The code of the language in use: "en", or a catalogue's ("de", "pt_BR").
const char* CurrentLanguage();
// The catalogue's code that serves a language code, or "en" for English
// and for a language without a catalogue.
std::string CatalogueLanguageFor(std::string_view code);
