#pragma once

#include <initializer_list>
#include <string>

class TDrawWindow;

// What both mode windows announce to a screen reader's user after an action
// (TWindow::Announce), as sentences built from the texts the screens draw,
// in the student's language.

// Sentences joined by blanks, each ended by a full stop unless it has its
// own mark; empty ones left out.
std::string SpokenSentences(std::initializer_list<std::string> sentences);

// A substance just chosen, then what to do first: "Substance: S O 2. Find
// the gram formula mass. Click on the symbols ...". The instructions are the
// English texts of screen lines.
std::string NewSubstanceAnnouncement(const TDrawWindow& window, std::initializer_list<const char*> instructions);
// The setups and the chart entry these take are said already, in the language.
// A setup drawn up to its answer: "The setup: 2 mol H 2 O times ... equals ...".
std::string FinishedSetupAnnouncement(const std::string& setup);
// A setup that waits for more factors: "Right factor. The setup so far: ...".
std::string PartialSetupAnnouncement(const std::string& setup);
// A value drawn at random, as its chart entry: "Random value: Mass: 36 grams."
std::string RandomValueAnnouncement(const std::string& chartEntry);
