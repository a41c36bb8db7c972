#include "calc/Announcements.h"

#include "calc/AccessibleLines.h"
#include "calc/ScreenLine.h"
#include "calc/SpokenText.h"
#include "platform/Translation.h"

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
  for (const char* instruction : instructions) text = SpokenSentences({text, SpokenPhrase({LocalText(instruction)})});
  return text;
}

std::string FinishedSetupAnnouncement(const std::string& setup) {
  // Translators: said when a conversion setup has been drawn; {1} is the setup as a screen reader says it.
  return SpokenSentences({Filled(Translated("The setup: {1}"), {setup})});
}

std::string PartialSetupAnnouncement(const std::string& setup) {
  // Translators: said when the student has picked the right conversion factor.
  return SpokenSentences({Translated("Right factor"),
                          // Translators: {1} is the setup drawn so far, as a screen reader says it.
                          Filled(Translated("The setup so far: {1}"), {setup})});
}

std::string RandomValueAnnouncement(const std::string& chartEntry) {
  // Translators: said when the program has drawn a value at random; {1} is its chart entry, as "Mass: 36 grams".
  return SpokenSentences({Filled(Translated("Random value: {1}"), {chartEntry})});
}
