#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// What the drawn texts say, in the words a screen reader should speak, in
// the student's language.

// A number as the window draws it (three significant figures, very large
// and very small ones split): "32.1", "6.02 times 10 to the 23"; German
// "32,1", "6,02 mal 10 hoch 23".
std::string SpokenNumber(float value);

// A number text drawn split, mantissa and raised exponent, whatever its
// value: " 6.020E+23" reads "6.020 times 10 to the 23", "1.25e-5" "1.25
// times 10 to the minus 5"; the mantissa with the language's separator.
std::string SpokenSplitText(const char* numberText);

// The pieces joined by single blanks, as one phrase: the blanks the layout
// needs go, and so do those before ":" and "?". Drawn abbreviations are
// said in words: "g" as "grams", "g/mol" as "grams per mole", "=" as "equals",
// each as the language draws and says it. The pieces are taken as they are:
// a caller passes texts already in the language.
std::string SpokenPhrase(std::initializer_list<std::string_view> pieces);

// A formula read element by element, each symbol and number a word of its
// own: "SO2" reads "S O 2", "(NH4)2CO3" "( N H 4 ) 2 C O 3".
std::string SpokenFormula(const char* formula);
