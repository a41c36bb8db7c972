"""What a blind student hears from Stoikon under Orca, step by step.

Every step names the keys pressed and regular expressions (case ignored) of
what Orca must say after them; each must match one utterance.

Keys are xdotool key names; "alt+c" is pressed as a chord (Alt down, C, Alt
up), "type:36" types the text.
"""

from dataclasses import dataclass, field


@dataclass
class Step:
    name: str
    keys: list
    heard: list = field(default_factory=list)
    timeout: float = 10


@dataclass
class Choose:
    """Move the check of the open dialog's radio buttons to `wanted`."""
    options: list
    wanted: str


@dataclass
class Focus:
    """Move the keyboard focus to the item `wanted` of a window's items, in Tab order."""
    items: list  # (name, regex of what Orca says when the item takes the focus)
    wanted: str


@dataclass
class AnswerQuestions:
    """Answer every question of the Manual chart, the first one heard by the step before."""


@dataclass
class RandomValueChart:
    """Alt+R on a fresh Auto substance, then the rest of its chart."""


def spoken_label(label):
    """A dialog's radio button as Orca says it, the formula perhaps read as "H 2 O"."""
    letters = [c for c in label if c != " "]
    return r"^\s*" + r"\s*".join(("\\" + c) if c in "().?" else c for c in letters) + r"\s*\.?\s*$"


PROMPT = r"Press F2 to start a new substance\."

# Message boxes, read as alerts.
GOODY = [r"Goody for you!!", r"You have the correct gram formula mass!!"]
BOO = [r"Boo!!", r"You exceeded the correct gram formula mass!! Try again\."]
WRONG_FACTOR = [r"Warning!!!", r"This is not the correct conversion factor\.  ?The units will not work out!!!"]
HOORAY = [r"Hooray!!!", r"You did it!!!  ?Be sure to copy this setup onto your paper\."]
COMPLETED = r"You have completed the chart\.  ?Press F2 for another substance or Exit the Program\(Alt-x\)"

# ---------------------------------------------------------------- Manual mode

MANUAL_SUBSTANCES = ["SO2", "(NH4)2CO3", "NaClO3", "H2", "Ca(NO3)2", "CaS", "S"]

# The question line. The unit words are those the screen shows.
UNIT_WORDS = r"grams|moles|liters|molecules|atoms|formula units|frm unt|form unts"
QUESTION = (rf"How many (?P<asked>{UNIT_WORDS}) are there in (?P<value>.+?) (?P<given>{UNIT_WORDS}) "
            r"of (?P<formula>.+?) ?\?")
QUESTION_OR_COMPLETED = QUESTION + "|" + COMPLETED


def kind_of_unit(word):
    return {"grams": "mass", "moles": "moles", "liters": "volume"}.get(word.lower(), "particles")


SO2_TILES = [("S", r"^S, sulfur, 32\.06"), ("O", r"^O, oxygen, 16\.00")]


def tile_pick(symbol, count, weight):
    times = "time" if count == 1 else "times"
    return rf"{symbol}, {count} {times}\. Current weight (?:equals )?{weight} grams per mole\."


# The program shows its splash for about three seconds first.
START = Step("start the program", [], heard=[PROMPT], timeout=30)

MANUAL = [
    Step("open the substance dialog", ["F2"], heard=[r"Select a Substance dialog"]),
    Choose(MANUAL_SUBSTANCES, "SO2"),
    Step("take SO2", ["Return"], heard=[r"Substance: S O 2\. Find the gram formula mass\."]),
    # Too many O: the weight passes 64.06 and starts again.
    Focus(SO2_TILES, "O"),
    Step("pick O", ["space"], heard=[tile_pick("O", 1, "16")]),
    Step("pick O", ["space"], heard=[tile_pick("O", 2, "32")]),
    Step("pick O", ["space"], heard=[tile_pick("O", 3, "48")]),
    Step("pick O", ["space"], heard=[tile_pick("O", 4, "64")]),
    Step("pick O, too heavy", ["space"], heard=[tile_pick("O", 5, "80"), *BOO]),
    Step("close Boo!!", ["Return"], heard=[r"Start again\. Current weight equals 0 grams per mole\."]),
    # S once, O twice: 64.06.
    Focus(SO2_TILES, "S"),
    Step("pick S", ["space"], heard=[tile_pick("S", 1, "32.1")]),
    Focus(SO2_TILES, "O"),
    Step("pick O", ["space"], heard=[tile_pick("O", 1, "48.1")]),
    Step("pick O, the right weight", ["space"], heard=[*GOODY, tile_pick("O", 2, "64.1")]),
    Step("close Goody for you!!", ["Return"], heard=[QUESTION, r"Gram formula mass: 64\.1 grams per mole"]),
    AnswerQuestions(),
]

# The six factor boxes in Tab order: top row left to right, then the bottom row.
PARTICLES = r"(?:molecules|atoms|formula units|frm unt|form unts)"
FACTORS = [
    ("MolesToGrams", r"^[\d.]+ grams over 1 mol\b"),
    ("MolesToParticles", rf"^6\.02 times 10 to the 23 {PARTICLES} over 1 mol\b"),
    ("MolesToLiters", r"^22\.4 liters over 1 mol\b"),
    ("GramsToMoles", r"^1 mol over [\d.]+ grams\b"),
    ("ParticlesToMoles", rf"^1 mol over 6\.02 times 10 to the 23 {PARTICLES}"),
    ("LitersToMoles", r"^1 mol over 22\.4 liters\b"),
]

# The factors that answer a question, by (asked, given).
ROUTES = {
    ("mass", "moles"): ["MolesToGrams"],
    ("mass", "particles"): ["ParticlesToMoles", "MolesToGrams"],
    ("mass", "volume"): ["LitersToMoles", "MolesToGrams"],
    ("moles", "mass"): ["GramsToMoles"],
    ("moles", "particles"): ["ParticlesToMoles"],
    ("moles", "volume"): ["LitersToMoles"],
    ("particles", "mass"): ["GramsToMoles", "MolesToParticles"],
    ("particles", "moles"): ["MolesToParticles"],
    ("particles", "volume"): ["LitersToMoles", "MolesToParticles"],
    ("volume", "mass"): ["GramsToMoles", "MolesToLiters"],
    ("volume", "moles"): ["MolesToLiters"],
    ("volume", "particles"): ["ParticlesToMoles", "MolesToLiters"],
}

# After each pick of a question; {value} is the given value as the question said it.
WRONG_PICK = Step("pick a wrong factor", ["space"], heard=WRONG_FACTOR)
CLOSE_WARNING = Step("close Warning!!!", ["Return"], heard=[r"Manual mode panel"])
RIGHT_PICK = Step("pick the right factor", ["space"], heard=[r"Right factor\. The setup so far: {value} .* times 1 "])
LAST_PICK = Step("pick the last factor", ["space"], heard=[*HOORAY, r"The setup: {value} .* equals .+\."])
CLOSE_HOORAY = Step("close Hooray!!!", ["Return"], heard=[QUESTION_OR_COMPLETED])
CLOSE_COMPLETED = Step("close the completion box", ["Return"], heard=[r"Manual mode panel"])

# ------------------------------------------------------------------ Auto mode

AUTO_SUBSTANCES = ["H2", "He", "H2O", "CO2", "NaCl", "H2SO4", "Na2CO3"]
TARGETS = ["Mass", "Moles", "Atoms, molecules, formula units", "Volume (for gases only)"]
TARGET_OF_KIND = {"mass": "Mass", "moles": "Moles", "particles": "Atoms, molecules, formula units",
                  "volume": "Volume (for gases only)"}
CONVERT_DIALOG = r"What units do you want to convert to\? dialog"
CALCULATION_MENU = r"^New\b"  # the first item, "&New...F2"
CHART_PENDING = r"Click on calculate to find another quantity\."
CHART_COMPLETE = r"Click on new mass, moles, molecules, (?:volume )?or random value for a new quantity\."
START_SCREEN = r"Click on new mass, moles, molecules, (?:volume )?or random value\."


def calculate(target, heard):
    """Calculate (Alt+C, C), the target unit chosen, OK."""
    return [
        Step("open the Calculation menu", ["alt+c"], heard=[CALCULATION_MENU]),
        Step("Calculate", ["c"], heard=[CONVERT_DIALOG]),
        Choose(TARGETS, target),
        Step(f"find {target}", ["Return"], heard=heard),
    ]


def new_substance(formula, announced):
    return [
        Step("open the substance dialog", ["F2"], heard=[r"Substance Choice dialog"]),
        Choose(AUTO_SUBSTANCES, formula),
        Step(f"take {formula}", ["Return"], heard=[START_SCREEN, announced]),
    ]


AUTO = [
    Step("open the Mode menu", ["alt+m"], heard=[r"^Auto\b"]),
    Step("Auto mode", ["a"], heard=[PROMPT]),
    *new_substance("H2O", r"Substance: H 2 O\. Click on new mass, "),
    Step("open the Calculation menu", ["alt+c"], heard=[CALCULATION_MENU]),
    Step("New Mass", ["m"], heard=[r"Enter Value dialog", r"Enter the value below using 3 significant figures"]),
    Step("type 36", ["type:36"], heard=[r"^6\s*$"]),
    Step("OK", ["Return"], heard=[CHART_PENDING, r"Mass: 36 grams"]),
    *calculate("Moles", heard=[r"The setup: 36 grams H 2 O times 1 mol over 18 grams equals 2 mol H 2 O\."]),
    *calculate("Atoms, molecules, formula units",
               heard=[r"The setup: 2 mol H 2 O times .* equals 1\.2 times 10 to the 24 molecules H 2 O\.", CHART_COMPLETE]),
    # A fresh substance, a gas, given a random value.
    *new_substance("CO2", r"Substance: C O 2\. Click on new mass, "),
    RandomValueChart(),
]

RANDOM_VALUE = Step("Random Value", ["alt+r"],
                    heard=[r"Random value: (?P<kind>Mass|Moles|Molecules|Volume): (?P<value>.+?)\."])
KIND_OF_RANDOM = {"Mass": "mass", "Moles": "moles", "Molecules": "particles", "Volume": "volume"}
CO2_KINDS = ["mass", "moles", "particles", "volume"]
SETUP_DONE = r"\bequals\b"

SCENARIOS = {"manual": MANUAL, "auto": AUTO}
