#pragma once

#include <deque>
#include <string>

// The last things the monkey did, for the report of a failure.
class TActionLog {
 public:
  void Add(std::string line) {
    Lines.push_back(std::move(line));
    if (Lines.size() > Kept) Lines.pop_front();
  }

  std::string Recent() const {
    std::string text;
    for (const std::string& line : Lines) text += "  " + line + "\n";
    return text;
  }

 private:
  static constexpr size_t Kept = 40;
  std::deque<std::string> Lines;
};
