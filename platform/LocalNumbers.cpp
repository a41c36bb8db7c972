#include "platform/LocalNumbers.h"

#include <cctype>

#include "platform/Translation.h"

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string_view DecimalSeparator() {
  // Translators: the decimal separator of numbers, "," where the language writes a decimal comma.
  return TranslatedIn("decimal separator", ".");
}

std::string LocalDecimals(std::string_view text) {
  // Most texts drawn hold no point at all: no need to ask the catalogue.
  if (text.find('.') == std::string_view::npos) return std::string(text);
  const std::string_view separator = DecimalSeparator();
  if (separator == ".") return std::string(text);
  std::string local;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool decimalPoint = text[i] == '.' && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
    if (decimalPoint) local += separator;
    else local += text[i];
  }
  return local;
}

std::string ReadableDecimals(std::string_view text) {
  const std::string_view separator = DecimalSeparator();
  if (separator == ".") return std::string(text);
  std::string readable;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, separator.size()) == separator) {
      readable += '.';
      i += separator.size() - 1;
    } else {
      readable += text[i];
    }
  }
  return readable;
}
