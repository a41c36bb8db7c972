#include "calc/Announcements.h"

#include "calc/AccessibleLines.h"
#include "calc/SpokenText.h"

std::string SpokenSentences(std::initializer_list<std::string> sentences) {
  std::string text;
  for (const std::string& sentence : sentences) {
    if (sentence.empty()) continue;
    if (!text.empty()) text += ' ';
    text += sentence;
    if (char last = sentence.back(); last != '.' && last != '?' && last != '!') text += '.';
  }
  return text;
}

std::string NewSubstanceAnnouncement(const TDrawWindow& window, std::initializer_list<const char*> instructions) {
  std::string text = SpokenSentences({SpokenSubstance(window)});
  for (const char* instruction : instructions) text = SpokenSentences({text, SpokenPhrase({instruction})});
  return text;
}

std::string FinishedSetupAnnouncement(const std::string& setup) { return SpokenSentences({"The setup: " + setup}); }

std::string PartialSetupAnnouncement(const std::string& setup) {
  return SpokenSentences({"Right factor", "The setup so far: " + setup});
}

std::string RandomValueAnnouncement(const std::string& chartEntry) {
  return SpokenSentences({"Random value: " + chartEntry});
}
