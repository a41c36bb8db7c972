#!/usr/bin/python3
"""Runs Stoikon under Orca with no desktop, by keyboard only, and checks what
Orca says after each step (the steps and texts are in expected.py).

  scripts/orca/driver.py [--scenario manual|auto|all] [--out DIR] [--program PATH]

Exits 0 when every step heard what it should, 1 otherwise. The whole run's
speech goes to OUT/speech.log, step by step.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import expected  # noqa: E402
from expected import AnswerQuestions, Choose, Focus, RandomValueChart, Step  # noqa: E402
from session import Session, SetupError  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHORD_GAP = 0.1  # an instant Alt+C can close the menu it has just opened
QUIET = 0.3  # a step is over once Orca has said nothing for this long
SETTLE_LIMIT = 3


class StepFailed(Exception):
    pass


class Run:
    def __init__(self, session, log):
        self.session = session
        self.log = log
        self.steps = 0
        self.last_heard = []  # the utterances of the step before
        self.heard_end = 0  # where they end among all
        self.focused = None  # (items, index) of the item Orca last said took the focus

    # ------------------------------------------------------------- one step

    def press(self, keys):
        env = self.session.env
        for key in keys:
            if key.startswith("type:"):
                subprocess.run(["xdotool", "type", "--delay", "50", key[5:]], env=env, check=True)
            elif "+" in key:
                *modifiers, last = key.split("+")
                for modifier in modifiers:
                    subprocess.run(["xdotool", "keydown", modifier], env=env, check=True)
                    time.sleep(CHORD_GAP)
                subprocess.run(["xdotool", "key", last], env=env, check=True)
                for modifier in reversed(modifiers):
                    time.sleep(CHORD_GAP)
                    subprocess.run(["xdotool", "keyup", modifier], env=env, check=True)
            else:
                subprocess.run(["xdotool", "key", key], env=env, check=True)

    def run(self, step, **fields):
        """Presses the step's keys and waits for what Orca must say; returns the utterances."""
        required = [p.format(**fields) if fields else p for p in step.heard]
        speech = self.session.speech
        mark = len(speech.poll())
        # Said after the step before had gone quiet: logged, not matched.
        for utterance in speech.utterances[self.heard_end:mark]:
            self.log.write(f"   (late) {utterance}\n")
        self.steps += 1
        self.log.write(f"\n## {self.scenario}: {step.name}" + (f"  [{' '.join(step.keys)}]" if step.keys else "") + "\n")
        self.press(step.keys)

        deadline = time.monotonic() + step.timeout
        while True:
            said = speech.poll()[mark:]
            missing = [p for p in required if not any(re.search(p, u, re.I) for u in said)]
            if not missing:
                break
            if time.monotonic() >= deadline:
                self.write_said(said)
                self.heard_end = mark + len(said)
                raise StepFailed(self.failure(step, missing, said))
            self.session.check_program()
            time.sleep(0.05)

        # Let the step's speech end before the next keys.
        settle_end = time.monotonic() + SETTLE_LIMIT
        count, quiet_since = len(speech.poll()), time.monotonic()
        while time.monotonic() - quiet_since < QUIET and time.monotonic() < settle_end:
            time.sleep(0.05)
            if len(speech.poll()) != count:
                count, quiet_since = len(speech.utterances), time.monotonic()
        said = speech.utterances[mark:]
        self.heard_end = len(speech.utterances)
        self.write_said(said)
        self.last_heard = said
        return said

    def write_said(self, said):
        for utterance in said:
            self.log.write(f"   {utterance}\n")
        self.log.flush()

    def failure(self, step, missing, said):
        lines = [f"step {self.steps} ({self.scenario}: {step.name}), keys {step.keys or 'none'}:",
                 f"  after {step.timeout:g} s Orca still had not said:"]
        lines += [f"    /{p}/" for p in missing]
        lines.append("  it said:" if said else "  it said nothing.")
        lines += [f"    {u!r}" for u in said]
        return "\n".join(lines)

    # ------------------------------------------------------- composite steps

    def choose(self, choice):
        """Moves a dialog's check to the wanted option, from the one Orca said is checked."""
        patterns = [expected.spoken_label(o) for o in choice.options]
        # Orca names the checked button right after the dialog.
        spoken = []
        deadline = time.monotonic() + 2
        while not spoken and time.monotonic() < deadline:
            said = self.last_heard + self.session.speech.poll()[self.heard_end:]
            spoken = [i for u in said for i, p in enumerate(patterns) if re.search(p, u)]
            time.sleep(0.05)
        if not spoken:
            raise StepFailed(f"step {self.steps} ({self.scenario}): Orca did not say which of "
                             f"{', '.join(choice.options)} is checked; it said {said!r}")
        current, wanted = spoken[-1], choice.options.index(choice.wanted)
        while current != wanted:
            key, current = ("Down", current + 1) if wanted > current else ("Up", current - 1)
            self.run(Step(f"check {choice.options[current]}", [key], heard=[patterns[current]]))

    def focus(self, target):
        """Moves the focus to an item by Home, End, Tab or Shift+Tab, each move heard."""
        names = [name for name, _ in target.items]
        count, wanted = len(names), names.index(target.wanted)
        if self.focused is None or self.focused[0] != target.items:
            # Where the focus is, Orca says after the first Tab.
            said = self.run(Step("Tab", ["Tab"], heard=["|".join(p for _, p in target.items)]))
            spoken = [i for u in said for i, (_, p) in enumerate(target.items) if re.search(p, u, re.I)]
            self.focused = (target.items, spoken[-1])
        current = self.focused[1]
        while current != wanted:
            forward, backward = (wanted - current) % count, (current - wanted) % count
            if forward == 1 or (forward <= backward and wanted not in (0, count - 1)):
                key, current = "Tab", (current + 1) % count
            elif backward == 1 or wanted not in (0, count - 1):
                key, current = "shift+Tab", (current - 1) % count
            else:
                key, current = ("Home", 0) if wanted == 0 else ("End", count - 1)
            self.run(Step(f"{key} to {names[current]}", [key], heard=[target.items[current][1]]))
            self.focused = (target.items, current)

    def forget_focus(self):
        # A message box or dialog took the focus; the window may put it anywhere on return.
        self.focused = None

    def answer_questions(self):
        question = self.last_question()
        first = True
        while question is not None:
            asked = expected.kind_of_unit(question["asked"])
            given = expected.kind_of_unit(question["given"])
            route = expected.ROUTES[(asked, given)]
            value = re.escape(question["value"])
            self.log.write(f"   (question: {asked} from {given}: {' then '.join(route)})\n")
            factors = [name for name, _ in expected.FACTORS]
            if first:
                # One wrong factor, refused with a warning.
                wrong = next(f for f in factors if f != route[0])
                self.focus(Focus(expected.FACTORS, wrong))
                self.run(expected.WRONG_PICK)
                self.run(expected.CLOSE_WARNING)
                self.forget_focus()
                first = False
            for i, factor in enumerate(route):
                self.focus(Focus(expected.FACTORS, factor))
                self.run(expected.LAST_PICK if i == len(route) - 1 else expected.RIGHT_PICK, value=value)
            said = self.run(expected.CLOSE_HOORAY)
            self.forget_focus()
            if any(re.search(expected.COMPLETED, u, re.I) for u in said):
                self.run(expected.CLOSE_COMPLETED)
                return
            question = self.last_question()

    def last_question(self):
        for utterance in reversed(self.last_heard):
            match = re.search(expected.QUESTION, utterance, re.I)
            if match:
                return match
        raise StepFailed(f"step {self.steps} ({self.scenario}): Orca did not say the question; it said "
                         f"{self.last_heard!r}")

    def random_value_chart(self):
        said = self.run(expected.RANDOM_VALUE)
        match = next(m for u in said for m in [re.search(expected.RANDOM_VALUE.heard[0], u, re.I)] if m)
        given = expected.KIND_OF_RANDOM[match["kind"].capitalize()]
        missing = [k for k in expected.CO2_KINDS if k != given]
        for i, kind in enumerate(missing):
            heard = [expected.SETUP_DONE] + ([expected.CHART_COMPLETE] if i == len(missing) - 1 else [])
            self.do(expected.calculate(expected.TARGET_OF_KIND[kind], heard))

    def do(self, steps):
        for step in steps:
            if isinstance(step, Step):
                self.run(step)
                if any(k in ("Return", "Escape") for k in step.keys):
                    self.forget_focus()
            elif isinstance(step, Choose):
                self.choose(step)
            elif isinstance(step, Focus):
                self.focus(step)
            elif isinstance(step, AnswerQuestions):
                self.answer_questions()
            elif isinstance(step, RandomValueChart):
                self.random_value_chart()
            else:
                raise TypeError(step)

    def scenarios(self, names):
        self.scenario = "start"
        self.run(expected.START)
        for name in names:
            self.scenario = name
            self.do(expected.SCENARIOS[name])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scenario", choices=["manual", "auto", "all"], default="all")
    parser.add_argument("--out", default=os.path.join(REPO, "build", "orca"), help="where the logs go")
    parser.add_argument("--program", default=os.path.join(REPO, "build", "stoikon"))
    args = parser.parse_args()

    # A termination ends the run through the clean-up below.
    for signum in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, lambda *_: sys.exit(1))

    names = ["manual", "auto"] if args.scenario == "all" else [args.scenario]
    os.makedirs(args.out, exist_ok=True)
    speech_log = os.path.join(args.out, "speech.log")
    started = time.monotonic()
    session = Session(args.program, args.out)
    with open(speech_log, "w", encoding="utf-8") as log:
        run = Run(session, log)
        run.scenario = "start"
        try:
            session.start()
            run.scenarios(names)
        except (StepFailed, SetupError) as error:
            print(f"orca: FAILED at {error}", file=sys.stderr)
            if isinstance(error, StepFailed):
                print("\nWhat a reader finds in the program now:\n" + session.accessible_tree(), file=sys.stderr)
            print("\nThe end of Orca's debug file:\n" + session.orca_log_tail(), file=sys.stderr)
            print(f"The whole speech: {speech_log}", file=sys.stderr)
            return 1
        finally:
            session.stop()
    seconds = time.monotonic() - started
    print(f"orca: {run.steps} steps heard what they should in {seconds:.0f} s. Speech: {speech_log}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
