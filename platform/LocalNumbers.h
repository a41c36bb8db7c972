#pragma once

// Numbers as the student's language writes them. The program computes and
// keeps every number as before; only the texts shown, spoken and typed
// change their decimal separator.

#include <string>
#include <string_view>

// The language's decimal separator: "." in English, "," in German.
std::string_view DecimalSeparator();

// The text with each '.' between two digits written as the language's
// separator: "1.25 x 10" as "1,25 x 10" in German.
std::string LocalDecimals(std::string_view text);

// A number as the student typed it, with the language's separator read as
// the '.' the program's reading takes; English keeps the text as it is.
std::string ReadableDecimals(std::string_view text);
