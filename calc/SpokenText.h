#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// What the drawn texts say, in the words a screen reader should speak.

// A number as the window draws it (three significant figures, very large
// and very small ones split): "32.1", "6.02 times 10 to the 23".
std::string SpokenNumber(float value);

// A number text drawn split, mantissa and raised exponent, whatever its
// value: " 6.020E+23" reads "6.020 times 10 to the 23".
std::string SpokenSplitText(const char* numberText);

// The pieces joined by single blanks, as one phrase: the blanks the layout
// needs go, and so do those before ":" and "?".
std::string SpokenPhrase(std::initializer_list<std::string_view> pieces);
