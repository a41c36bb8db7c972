// What a student knows to answer Manual mode's questions: which quantity
// the question asks and gives, and the factors that turn one into the other.

const particleWords = '(?:molecules|atoms|formula units|frm unt|form unts)';
const unitWords = `(?:grams|moles|liters|${particleWords.slice(3, -1)})`;

// "How many atoms are there in 64 grams of S?" as a reader reads it.
export const questionPattern = new RegExp(
  `^How many (?<asked>${unitWords}) are there in (?<value>.+?) (?<given>${unitWords}) of (?<formula>.+?) ?\\?$`, 'i');

export function kindOfUnit(word) {
  return { grams: 'mass', moles: 'moles', liters: 'volume' }[word.toLowerCase()] ?? 'particles';
}

// The factor boxes by the names a reader gives them.
export const factorNames = {
  MolesToGrams: /^[\d.]+ grams over 1 mol$/,
  MolesToParticles: new RegExp(`^6\\.02 times 10 to the 23 ${particleWords} over 1 mol$`),
  MolesToLiters: /^22\.4 liters over 1 mol$/,
  GramsToMoles: /^1 mol over [\d.]+ grams$/,
  ParticlesToMoles: new RegExp(`^1 mol over 6\\.02 times 10 to the 23 ${particleWords}$`),
  LitersToMoles: /^1 mol over 22\.4 liters$/,
};

// The factors that answer a question, by asked and given quantity.
export const routes = {
  'mass<moles': ['MolesToGrams'],
  'mass<particles': ['ParticlesToMoles', 'MolesToGrams'],
  'mass<volume': ['LitersToMoles', 'MolesToGrams'],
  'moles<mass': ['GramsToMoles'],
  'moles<particles': ['ParticlesToMoles'],
  'moles<volume': ['LitersToMoles'],
  'particles<mass': ['GramsToMoles', 'MolesToParticles'],
  'particles<moles': ['MolesToParticles'],
  'particles<volume': ['LitersToMoles', 'MolesToParticles'],
  'volume<mass': ['GramsToMoles', 'MolesToLiters'],
  'volume<moles': ['MolesToLiters'],
  'volume<particles': ['ParticlesToMoles', 'MolesToLiters'],
};

// The question among the client's lines, parsed, or null.
export function findQuestion(items) {
  for (const item of items) {
    const match = questionPattern.exec(item.name);
    if (match) {
      const { asked, given, value } = match.groups;
      return { text: item.name, asked: kindOfUnit(asked), given: kindOfUnit(given), value,
               route: routes[`${kindOfUnit(asked)}<${kindOfUnit(given)}`] };
    }
  }
  return null;
}

// A formula as a reader spells it: "(NH4)2CO3" is read "( N H 4 ) 2 C O 3".
export const sameFormula = (spoken, formula) => spoken.replace(/\s+/g, '') === formula;
