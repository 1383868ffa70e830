#!/usr/bin/env python3
"""Plays the real game on damaged content and damaged saves, and reports each crash, hang and dead end.

See docs/fuzzing.md.
"""
import argparse
import json
import random
import select
import shutil
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import stored
from mutate import damage_bytes, damage_json

# For each kind of content: its files, how they are damaged, and the share of them that one case damages (0: one file).
CONTENT = {
    "tables": (["Assets/_Data/Json/*.json"], damage_json, 0),
    "lists": (["Lists/*.json"], damage_json, 0),
    "levels": (["Assets/_Resources/Level/Data/{song}.asset"], damage_json, 0),
    "sounds": (["Sounds/**/*.wav", "Songs/{song}.mp3", "Assets/_Resources/MusicClip/*"], damage_bytes, 0.5),
    "images": (["**/*.png"], damage_bytes, 0.5),
    "fonts": (["Fonts/*"], damage_bytes, 0),
    "shaders": (["Shaders/*"], damage_bytes, 0.2),
}
KINDS = [*CONTENT, "values", "store"]
DRAWN_KINDS = {"images", "fonts", "shaders"}
PLAY_BUTTON = "InternalStartPlayUIPanel/playButton"
ENDLESS_TAB = "InternalStartPlayUIPanel/patternUIToggleRoot/tab1"
SCREENS_WITHOUT_ENTRY = ["BuildLoading"] * 3 + ["NewRoleUIPanel", "PlayDiceItem", "ScratchCardManager"]
LONGEST_REPLY_SECONDS = 60


class Fault(Exception):
    """What must never happen."""


class Stopped(Exception):
    """The game has ended with a message for the player."""


class Game:
    def __init__(self, command, log):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def __call__(self, command):
        print(command, file=self.process.stdin, flush=True)
        if not select.select([self.process.stdout], [], [], LONGEST_REPLY_SECONDS)[0]:
            raise Fault(f"hang at `{command}`")
        line = self.process.stdout.readline()
        if not line:
            raise Fault(f"status {self.process.wait()} at `{command}`")
        reply = json.loads(line)
        if reply.get("error", "").startswith("the game has stopped"):
            raise Stopped
        return reply

    def quit(self, expected_status):
        self.process.stdin.close()
        if self.process.wait(LONGEST_REPLY_SECONDS) != expected_status:
            raise Fault(f"status {self.process.returncode} on quitting")


def wait_for_level(game):
    """How often the retry view came up before a level loaded; None if it keeps coming."""
    refusals = 0
    for _ in range(40):
        game("wait 0.5")
        state = game("state")
        if "hp" in state and "LoadingUIPanel" not in state["screens"]:
            return refusals
        refusals += game("tap failNode/retryButton")["ok"]
        if refusals == 3:
            return None
    raise Fault("neither a level nor a message")


def tap_about(game, dice, taps, draws):
    for _ in range(taps):
        controls = [node["path"] for node in game("shown")["nodes"] if node["tappable"] and "text" not in node]
        controls = [path for path in controls if not path.endswith("/playButton")] or controls
        if controls:
            game("tap " + dice.choice(controls))
        game(f"wait {dice.choice([0.4, 0.4, 1.5])}")
        if draws and dice.random() < 0.15:
            game("profile 0.01")


def play(game, dice, draws):
    for _ in range(25):
        if dice.random() < 0.3:
            game("tap " + ENDLESS_TAB)
        game("tap " + PLAY_BUTTON)
        if game("state").get("playing"):
            break
        tap_about(game, dice, 1, draws)
    else:
        return "wandered"
    for beside in (0, 0, dice.choice([0, 0, 4]), 0):
        game(f"steer 25 {beside}")
        if draws:
            game("profile 0.01")
    game("wait 4")
    return "played"


def tour(game, dice, kind):
    refusals = wait_for_level(game)
    if refusals is None:
        return "refused"
    draws = kind in DRAWN_KINDS or dice.random() < 0.1
    if kind != "levels":
        tap_about(game, dice, dice.choice([0, 40, 80]), draws)
    outcome = play(game, dice, draws)
    if kind != "levels" and dice.random() < 0.4:
        game("open " + dice.choice(SCREENS_WITHOUT_ENTRY))
    tap_about(game, dice, 8 if kind == "levels" else 30, draws)
    return "retried" if refusals else outcome


def damage_content(dice, kind, content, song):
    patterns, damage, share = CONTENT[kind]
    files = sorted(file for pattern in patterns for file in content.glob(pattern.format(song=song)))
    for file in dice.sample(files, max(1, int(len(files) * share))):
        damaged, what = damage(dice, file.read_bytes())
        file.unlink()  # It is a link to the built file.
        if dice.random() > 0.02:
            file.write_bytes(damaged)
    return f"{file.name}: {what}"


def prepare(dice, kind, built, folder):
    """Makes the case's content and save, and says what is wrong with them."""
    shutil.copytree(built, folder / "content", copy_function=lambda source, link: Path(link).symlink_to(source))
    song = dice.choice(stored.songs(built))
    save = stored.veteran(dice, built) | {"PlayerPlayMusicID_": song} if kind == "levels" or dice.random() < 0.85 else {}
    store = folder / "data/prefs.db"
    store.parent.mkdir()
    stored.write(store, save | stored.nonsense(dice, built) if kind == "values" else save)
    if kind == "store":
        damaged, what = damage_bytes(dice, store.read_bytes())
        store.write_bytes(damaged)
        return what
    return damage_content(dice, kind, folder / "content", song) if kind in CONTENT else "nonsense"


def run_case(build, kind, seed):
    dice = random.Random(f"{kind} {seed}")
    folder = Path(tempfile.mkdtemp(prefix=f"fuzz-{kind}-{seed}-"))
    what = prepare(dice, kind, build / "content", folder)
    with open(folder / "log", "w") as log:
        game = Game([build / "bin/playtest", "--data", folder / "data", "--content", folder / "content",
                     "--seed", str(seed)], log)
    try:
        try:
            outcome = tour(game, dice, kind)
        except Stopped:
            outcome = "stopped"
        game.quit(1 if outcome == "stopped" else 0)
    except (Fault, BrokenPipeError, subprocess.TimeoutExpired) as fault:
        game.process.kill()
        game.process.wait()
        print(f"{kind} {seed} ({what}): {fault}; see {folder}/log", flush=True)
        return "FAULT"
    shutil.rmtree(folder)
    return outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="a build folder, best the one with the sanitizers")
    parser.add_argument("--kinds", nargs="+", choices=KINDS, default=KINDS)
    parser.add_argument("--first", type=int, default=1, help="the first seed")
    parser.add_argument("--cases", type=int, default=10, help="of each kind")
    parser.add_argument("--jobs", type=int, default=2)
    options = parser.parse_args()

    faults = 0
    for kind in options.kinds:
        seeds = range(options.first, options.first + options.cases)
        with ThreadPoolExecutor(options.jobs) as pool:
            outcomes = Counter(pool.map(lambda seed: run_case(options.build.resolve(), kind, seed), seeds))
        print(f"{kind}:", ", ".join(f"{count} {outcome}" for outcome, count in outcomes.most_common()), flush=True)
        faults += outcomes["FAULT"]
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
