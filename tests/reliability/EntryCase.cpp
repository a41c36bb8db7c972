#include "tests/reliability/EntryCase.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "calc/CommandIds.h"
#include "calc/DrawWindow.h"
#include "calc/Quantities.h"
#include "calc/SigFigs.h"
#include "tests/support/FakeServices.h"
#include "tests/support/RecordingDC.h"

namespace {

constexpr size_t HeaderSize = 3;
constexpr size_t MaxTexts = 4;
constexpr size_t TypedLimit = 14;  // what the Enter Value field takes
// Three significant figures are off by at most half a unit in the third.
constexpr double ThreeFigures = 0.0051;

struct TViolation {
  std::string What;
};

void Require(bool condition, const std::string& what) {
  if (!condition) throw TViolation{what};
}

std::string Describe(const TDrawWindow& w);

// As Require, the window's state told after what: made only when it fails,
// since the checks run on every input.
void Require(bool condition, const std::string& what, const TDrawWindow& w) {
  if (!condition) throw TViolation{what + Describe(w)};
}
void Require(bool condition, const char* what, const TDrawWindow& w) {
  if (!condition) Require(false, std::string(what), w);
}

// Everything an entry or a calculation may change.
struct TState {
  bool HaveSubstance;
  bool IsGas;
  float Gfm;
  float Mass;
  float Moles;
  float Volume;
  float Particles;
  bool CalcPending;
  unsigned SubstanceIndex;
  std::string Formula;

  // Bitwise for the floats, so that a NaN that sneaked in counts as a change.
  bool operator==(const TState& other) const {
    auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return HaveSubstance == other.HaveSubstance && IsGas == other.IsGas && same(Gfm, other.Gfm) &&
           same(Mass, other.Mass) && same(Moles, other.Moles) && same(Volume, other.Volume) &&
           same(Particles, other.Particles) && CalcPending == other.CalcPending &&
           SubstanceIndex == other.SubstanceIndex && Formula == other.Formula;
  }
};

float QuantityIn(const TState& state, TQuantityKind kind) {
  const float values[] = {state.Mass, state.Moles, state.Particles, state.Volume};
  return values[kind];
}

TState StateOf(const TDrawWindow& w) {
  return {w.HaveSubstance, w.IsGas,     w.Gfm,         w.Mass,           w.Moles,
          w.Volume,        w.Particles, w.CalcPending, w.SubstanceIndex, std::string(w.Formula, strnlen(w.Formula, 11))};
}

std::string Describe(const TDrawWindow& w) {
  std::ostringstream text;
  text << " [" << w.Formula << (w.IsGas ? " gas" : "") << " Mass=" << w.Mass << " Moles=" << w.Moles
       << " Particles=" << w.Particles << " Volume=" << w.Volume << " CalcPending=" << w.CalcPending << "]";
  return text.str();
}

// As the entry narrows a converted text: beyond the float range is infinite.
float Narrow(double value) {
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value > 0 ? INFINITY : -INFINITY;
  return static_cast<float>(value);
}

// The float a text converts to.
float ValueOf(const std::string& text) { return Narrow(std::strtod(text.c_str(), nullptr)); }

bool CloseToThreeFigures(double shown, double value) { return std::fabs(shown - value) <= ThreeFigures * value; }

void RequireSoundQuantities(TDrawWindow& w, const std::string& after) {
  for (TQuantityKind kind : AllQuantityKinds) {
    const float value = QuantityOf(w, kind);
    if (!std::isfinite(value) || value < 0) Require(false, "a quantity is negative or not finite after " + after, w);
  }
  if (w.Volume != 0 && !w.IsGas) Require(false, "a volume for a substance that is no gas after " + after, w);
}

bool Enabled(TDrawWindow& w, unsigned id) {
  TCommandEnabler ce(id);
  w.EvCommandEnable(ce);
  return ce.Enabled();
}

// A repaint as the screen makes it: the picture begins anew, so that it does
// not grow from one input to the next.
void PaintWindow(TDrawWindow& w) {
  w.Invalidate(true);
  w.PaintInvalid();
}

// The value the drawn texts of one number stand for: a plain text, or a
// mantissa ending in " x 10" and an exponent.
double ShownValue(const TDrawLog& log) {
  std::vector<TDrawOp> texts = TextsOf(log);
  if (texts.empty()) return NAN;
  const std::string& first = texts[0].Text;
  const std::string times = " x 10";
  if (first.size() < times.size() || first.compare(first.size() - times.size(), times.size(), times) != 0)
    return texts.size() == 1 ? std::strtod(first.c_str(), nullptr) : NAN;
  if (texts.size() != 2) return NAN;
  return std::strtod(first.c_str(), nullptr) * std::pow(10.0, std::atoi(texts[1].Text.c_str()));
}

// Rounds and draws any float the entry can produce, finite or not: both
// must end, and a positive finite value must come out as itself to three
// figures.
void RequireSoundDisplay(TDrawWindow& w, float value, const std::string& what) {
  const float rounded = RoundToSigFigs(value, 3);
  TRecordingDC dc;
  int x = 10;
  w.DrawNumber(x, 200, value, dc);
  Require(x > 10, "DrawNumber did not move on past " + what);
  FormatNumberText(w.NumberText, value);
  w.SplitMantissa();
  w.BuildExponentText();
  if (!(value > 0) || !std::isfinite(value)) return;
  Require(std::isfinite(rounded) && rounded > 0, "RoundToSigFigs lost " + what);
  if (value >= FLT_MIN)
    Require(CloseToThreeFigures(rounded, value), "RoundToSigFigs moved " + what + " too far");
  const double shown = ShownValue(dc.Log());
  Require(std::isfinite(shown) && CloseToThreeFigures(shown, value), "the number drawn is not " + what);
}

void RequireSoundDisplays(TDrawWindow& w, const std::string& after) {
  for (TQuantityKind kind : AllQuantityKinds) {
    if (float value = QuantityOf(w, kind)) RequireSoundDisplay(w, value, "a stored quantity after " + after);
  }
}

unsigned EntryCommand(TQuantityKind kind) {
  constexpr unsigned commands[] = {CM_NEWMASS, CM_NEWMOLES, CM_NEWMOLECULES, CM_NEWVOLUME};
  return commands[kind];
}

// The text as the Enter Value field hands it on.
std::string Typed(const std::string& text) {
  return std::string(text.c_str()).substr(0, TypedLimit);
}

// Types the texts in turn; true once one is accepted.
bool Enter(TFakeServices& fake, TDrawWindow& w, TQuantityKind kind, const std::vector<std::string>& texts) {
  const TState before = StateOf(w);
  const size_t dialogsBefore = fake.DialogsRun.size();
  const int cancelsBefore = fake.UnansweredDialogs;
  fake.Messages.clear();
  for (const std::string& text : texts) fake.DialogAnswers.push_back(TDialogAnswer::Type(text));
  Require(w.EvCommand(EntryCommand(kind)), "the entry command is not handled");
  fake.DialogAnswers.clear();
  const std::string after = "typing into entry command " + std::to_string(EntryCommand(kind));
  RequireSoundQuantities(w, after);
  for (const TMessageRecord& message : fake.Messages)
    Require(message.Caption == "Warning" && message.Type == MB_ICONEXCLAMATION, "unexpected box " + message.Text);

  const size_t typed = fake.DialogsRun.size() - dialogsBefore - (fake.UnansweredDialogs - cancelsBefore);
  if (fake.UnansweredDialogs != cancelsBefore) {
    Require(StateOf(w) == before, "a refused text changed a field", w);
    Require(fake.Messages.size() == typed, "a refused text went without a warning");
    return false;
  }
  Require(fake.Messages.size() + 1 == typed, "the accepted text came with a warning");
  const float given = ValueOf(Typed(texts[typed - 1]));
  const float stored = QuantityOf(w, kind);
  Require(stored > 0 && CloseToThreeFigures(stored, given), "the stored value is not the text typed", w);
  for (TQuantityKind other : AllQuantityKinds)
    Require(other == kind || QuantityOf(w, other) == 0, "an entry left another quantity known", w);
  Require(w.CalcPending, "an entry did not start a chart", w);
  return true;
}

// Asks for every target once, in order; the chart must then be complete.
void CalculateAll(TFakeServices& fake, TDrawWindow& w, const std::array<TQuantityKind, 4>& order) {
  for (TQuantityKind target : order) {
    if (!Enabled(w, CM_CALCULATE)) break;
    const TState before = StateOf(w);
    const bool known = QuantityOf(w, target) != 0;
    fake.Messages.clear();
    fake.DialogAnswers.push_back(TDialogAnswer::Check(511 + target));
    Require(w.EvCommand(CM_CALCULATE), "Calculate is not handled");
    fake.DialogAnswers.clear();
    const std::string after = "calculating target " + std::to_string(target);
    RequireSoundQuantities(w, after);
    if (!fake.Messages.empty()) {
      Require(known || (target == KindVolume && !w.IsGas), "a sound request was refused", w);
      Require(StateOf(w) == before, "a refused calculation changed a field", w);
      continue;
    }
    Require(!known, "a known quantity was calculated again", w);
    Require(QuantityOf(w, target) != 0, "a calculation gave zero", w);
    for (TQuantityKind other : AllQuantityKinds)
      Require(other == target || QuantityOf(w, other) == QuantityIn(before, other),
              "a calculation changed another quantity", w);
    RequireSoundDisplays(w, after);
    PaintWindow(w);
  }
  Require(!w.CalcPending, "the chart is not complete after every target", w);
}

std::array<TQuantityKind, 4> TargetOrder(unsigned code) {
  std::array<TQuantityKind, 4> order{KindMass, KindMoles, KindParticles, KindVolume};
  for (unsigned i = 0; i < code % 24; ++i) std::next_permutation(order.begin(), order.end());
  return order;
}

std::vector<std::string> TextsOf(const uint8_t* data, size_t size) {
  std::vector<std::string> texts(1);
  for (size_t i = HeaderSize; i < size; ++i) {
    if (data[i] != '\n') {
      texts.back() += static_cast<char>(data[i]);
    } else if (texts.size() == MaxTexts) {
      break;
    } else {
      texts.emplace_back();
    }
  }
  return texts;
}

void Run(const uint8_t* data, size_t size) {
  uint8_t header[HeaderSize] = {};
  std::memcpy(header, data, std::min(size, HeaderSize));
  const std::vector<std::string> texts = TextsOf(data, size);

  TFakeServices fake;
  // One window for every run, as the program keeps its own: choosing the
  // substance starts each run afresh, and loading the tiles each time would
  // take most of the run.
  static TDrawWindow w(nullptr);
  static const bool tilesLoaded = (w.SetupWindow(), true);
  (void)tilesLoaded;
  fake.DialogAnswers.push_back(TDialogAnswer::Check(501 + header[0] % 7));
  Require(w.NewSubstance(), "no substance");
  PaintWindow(w);
  const auto kind = static_cast<TQuantityKind>(header[1] % (w.IsGas ? 4 : 3));
  Require(Enabled(w, EntryCommand(kind)), "the entry command is disabled on the start screen");
  const std::array<TQuantityKind, 4> order = TargetOrder(header[2] >> 1);

  if (header[2] & 1) {
    Require(Enter(fake, w, kind, {"2.5"}), "2.5 was refused");
    CalculateAll(fake, w, order);
  }
  for (const std::string& text : texts) {
    RequireSoundDisplay(w, ValueOf(Typed(text)), "the text " + text);
  }
  if (Enter(fake, w, kind, texts)) {
    PaintWindow(w);
    RequireSoundDisplays(w, "the entry");
    CalculateAll(fake, w, order);
  }
  PaintWindow(w);
}

}  // namespace

std::string RunEntryCase(const uint8_t* data, size_t size) {
  try {
    Run(data, size);
  } catch (const TViolation& violation) {
    return violation.What;
  }
  return {};
}
