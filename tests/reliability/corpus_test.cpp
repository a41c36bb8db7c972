#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/reliability/EntryCase.h"

namespace {

// Every seed of the fuzz corpus, replayed in the sanitizer build, so that
// each hostile class keeps being checked between fuzz runs.
TEST(EntryCorpus, EverySeedKeepsTheWindowSound) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(STOIKON_CORPUS_DIR)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(RunEntryCase(bytes.data(), bytes.size()), "") << entry.path().filename();
    ++seeds;
  }
  EXPECT_GT(seeds, 0) << "no corpus in " << STOIKON_CORPUS_DIR;
}

}  // namespace
