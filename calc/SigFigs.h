#pragma once

// x rounded to n significant figures, each step stored as a float.
// Defined for positive finite x.
float RoundToSigFigs(float x, int n);

// The text of value with three significant digits, as printf's %.3g of the
// value widened to double, with the language's decimal separator; text must
// hold 30 bytes.
void FormatNumberText(char* text, float value);

// Appends one character to a NUL-terminated text of a few characters.
void AppendChar(char* text, char ch);
