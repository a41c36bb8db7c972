#include "calc/ParticleWords.h"

#include "platform/Translation.h"

namespace {

// In the order of TParticleKind.
const char* const ChartLabels[ParticleKindCount] = {
    // Translators: a heading of the chart, as "Mass(g) :     ": the blanks at the end belong to the layout,
    // and past the width of a value like "8.88 x 10" letters reaching below the line touch a raised exponent.
    ForTranslation("Molecules:          "),
    // Translators: a heading of the chart, as "Mass(g) :     ": the blanks at the end belong to the layout,
    // and past the width of a value like "8.88 x 10" letters reaching below the line touch a raised exponent.
    ForTranslation("Atoms:              "),
    // Translators: a heading of the chart, as "Mass(g) :     ": the blanks at the end belong to the layout,
    // and past the width of a value like "8.88 x 10" letters reaching below the line touch a raised exponent.
    ForTranslation("Formula Units :     "),
};

const char* const Words[ParticleKindCount] = {
    // Translators: what the particles of a substance are called, drawn after their number in the setups;
    // keep it short, the setup must fit the window's width.
    ForTranslation("Molecules"),
    // Translators: what the particles of an element are called, drawn after their number in the setups.
    ForTranslation("Atoms"),
    // Translators: what the particles of a salt are called, drawn after their number in the setups; keep
    // it short, the setup must fit the window's width.
    ForTranslation("Formula Units"),
};

size_t IndexOf(TParticleKind kind) { return static_cast<size_t>(kind); }

}  // namespace

const char* ParticleChartLabel(TParticleKind kind) { return ChartLabels[IndexOf(kind)]; }

TParticleWords ParticleWords(TParticleKind kind) {
  const std::string word = Translated(Words[IndexOf(kind)]);
  return {" " + word + " ", " " + word, word, word + " "};
}
