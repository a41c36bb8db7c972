#include "platform/Translation.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/Catalogs.h"

namespace {

const TCatalog* Current = nullptr;

const TCatalogEntry* Find(const char* key) {
  if (!Current) return nullptr;
  const TCatalogEntry* end = Current->Entries + Current->Count;
  const TCatalogEntry* found = std::lower_bound(
      Current->Entries, end, key, [](const TCatalogEntry& entry, const char* k) { return std::strcmp(entry.Key, k) < 0; });
  return found != end && std::strcmp(found->Key, key) == 0 ? found : nullptr;
}

// "de_at.UTF-8@euro" and "de-AT" as "de_AT": without charset and modifier,
// the language in small letters and the territory in capitals.
std::string Normalized(std::string_view code) {
  code = code.substr(0, code.find_first_of(".@"));
  std::string normal;
  bool territory = false;
  for (char c : code) {
    if (c == '-' || c == '_') {
      territory = true;
      normal += '_';
    } else {
      const auto u = static_cast<unsigned char>(c);
      normal += static_cast<char>(territory ? std::toupper(u) : std::tolower(u));
    }
  }
  return normal;
}

std::string_view LanguagePart(std::string_view code) { return code.substr(0, code.find('_')); }

const TCatalog* CatalogueFor(std::string_view code) {
  const std::string normal = Normalized(code);
  for (std::size_t i = 0; i < CatalogCount; ++i)
    if (normal == Catalogs[i].Language) return &Catalogs[i];
  // A territory without a catalogue of its own takes its language's.
  for (std::size_t i = 0; i < CatalogCount; ++i)
    if (!normal.empty() && LanguagePart(normal) == LanguagePart(Catalogs[i].Language)) return &Catalogs[i];
  return nullptr;
}

}  // namespace

const char* Translated(const char* text) {
  const TCatalogEntry* entry = Find(text);
  return entry ? entry->Forms[0] : text;
}

const char* TranslatedIn(const char* context, const char* text) {
  if (!Current) return text;
  const TCatalogEntry* entry = Find((std::string(context) + '\x04' + text).c_str());
  return entry ? entry->Forms[0] : text;
}

const char* TranslatedPlural(const char* singular, const char* plural, unsigned long n) {
  const TCatalogEntry* entry = Find(singular);
  if (!entry) return n == 1 ? singular : plural;
  const int form = Current->PluralForm(n);
  return entry->Forms[form >= 0 && form < entry->FormCount ? form : 0];
}

std::vector<TPatternPiece> PatternPieces(std::string_view pattern) {
  std::vector<TPatternPiece> pieces;
  std::size_t textStart = 0;
  for (std::size_t i = 0; i + 2 < pattern.size(); ++i) {
    if (pattern[i] != '{' || pattern[i + 2] != '}' || pattern[i + 1] < '1' || pattern[i + 1] > '9') continue;
    if (i > textStart) pieces.push_back({pattern.substr(textStart, i - textStart)});
    pieces.push_back({pattern.substr(i, 3), pattern[i + 1] - '0'});
    textStart = i + 3;
    i += 2;
  }
  if (textStart < pattern.size()) pieces.push_back({pattern.substr(textStart)});
  return pieces;
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (const TPatternPiece& piece : PatternPieces(pattern)) {
    const bool filled = piece.Place > 0 && static_cast<std::size_t>(piece.Place) <= values.size();
    text += filled ? values.begin()[piece.Place - 1] : piece.Text;
  }
  return text;
}

void UseCatalogue(const TCatalog* catalogue) { Current = catalogue; }

bool UseLanguage(std::string_view code) {
  Current = CatalogueFor(code);
  return Current != nullptr;
}

const char* CurrentLanguage() { return Current ? Current->Language : "en"; }

std::string CatalogueLanguageFor(std::string_view code) {
  const TCatalog* catalogue = CatalogueFor(code);
  return catalogue ? catalogue->Language : "en";
}
