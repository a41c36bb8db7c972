#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Catalogs.h"

// A catalogue of a test's own, in use while it lives; English again after.
// Each entry is a key ("text", or "context\x04text") with its forms.
class TTestCatalogue {
 public:
  struct TEntry {
    std::string Key;
    std::vector<std::string> Forms;
  };
  explicit TTestCatalogue(std::vector<TEntry> entries, int (*pluralForm)(unsigned long) = GermanicPlural);
  ~TTestCatalogue();
  TTestCatalogue(const TTestCatalogue&) = delete;
  TTestCatalogue& operator=(const TTestCatalogue&) = delete;

  // The key of a text in a context, as the catalogues write it.
  static std::string InContext(const std::string& context, const std::string& text) {
    return context + '\x04' + text;
  }
  // A catalogue's entry for a decimal comma.
  static TEntry DecimalComma() { return {InContext("decimal separator", "."), {","}}; }
  // Singular for 1, plural otherwise: German's, Spanish's and English's rule.
  static int GermanicPlural(unsigned long n) { return n != 1; }

 private:
  std::vector<TEntry> Entries;
  std::vector<std::vector<const char*>> Forms;
  std::vector<TCatalogEntry> Table;
  TCatalog Catalogue;
};
