#include "tests/support/TestCatalogue.h"

#include <algorithm>

TTestCatalogue::TTestCatalogue(std::vector<TEntry> entries, int (*pluralForm)(unsigned long))
    : Entries(std::move(entries)) {
  std::sort(Entries.begin(), Entries.end(), [](const TEntry& a, const TEntry& b) { return a.Key < b.Key; });
  for (const TEntry& entry : Entries) {
    std::vector<const char*> forms;
    for (const std::string& form : entry.Forms) forms.push_back(form.c_str());
    Forms.push_back(std::move(forms));
  }
  for (std::size_t i = 0; i < Entries.size(); ++i)
    Table.push_back({Entries[i].Key.c_str(), Forms[i].data(), static_cast<int>(Forms[i].size())});
  Catalogue = {"test", Table.data(), Table.size(), pluralForm};
  UseCatalogue(&Catalogue);
}

TTestCatalogue::~TTestCatalogue() { UseCatalogue(nullptr); }
