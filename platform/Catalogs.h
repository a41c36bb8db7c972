#pragma once

// The catalogues built into the program: scripts/po_tables.py writes them
// from po/*.po, each sorted by key for a binary search.

#include <cstddef>

struct TCatalogEntry {
  const char* Key;  // the msgid, after its msgctxt and "\x04" when it has one
  const char* const* Forms;  // the translation, one text per plural form
  int FormCount;
};

struct TCatalog {
  const char* Language;  // "de", "pt_BR"
  const TCatalogEntry* Entries;
  std::size_t Count;
  int (*PluralForm)(unsigned long n);  // the index into Forms for a count
};

extern const TCatalog Catalogs[];
extern const std::size_t CatalogCount;

// Uses catalogue, nullptr for English, whichever language it is for: the
// tests' own catalogues go in this way.
void UseCatalogue(const TCatalog* catalogue);
