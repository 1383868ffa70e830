#!/usr/bin/env python3
"""Lets a seeded random player loose on the game, and fails at the first thing that must never happen."""

import argparse
import itertools
import random
import shutil
import sys
import tempfile
from collections import Counter, defaultdict
from contextlib import suppress
from pathlib import Path

from game import Fault, Game
from ledger import Ledger, read_catalogue
from players import Collector, RandomPlayer
from session import Killed, Session

ROOT = Path(__file__).resolve().parents[2]
MINUTES_AN_INSTALL = 60
KILLS_AN_INSTALL = 20  # by then little is left to buy


def veteran(catalogue, dice):
    """A save with every feature open and gold to spend, which a fresh install takes half an hour to reach."""
    songs = [key.partition("_")[2] for key in catalogue if key.startswith("MusicUnlock_")]
    prefs = {"ExternalGuide": 4, "ExternalResurrectionGuide": 1, "GuideInternalStart": 2, "MusicGuide_": 2}
    for song in songs[:4]:
        prefs.update({"MusicUnlock_" + song: 1, "MusicStarCrownCount_" + song: 3})
    return {**prefs, "PlayLevelNumber_": dice.randint(4, 8), "PlayerGold": dice.choice([700, 5000, 30000])}


class Soak:
    def __init__(self, options, folder):
        self.options, self.folder = options, folder
        self.dice = random.Random(options.seed)
        self.catalogue = read_catalogue(ROOT / "content")
        self.tally = defaultdict(Counter)
        self.seconds = self.kills = 0

    def install(self, kind_of_player, prefs, is_over, is_hunted=False):
        shutil.rmtree(self.folder)
        self.game = Game(self.options.playtest.resolve(), self.folder)
        session = Session(self.game, Ledger(self.catalogue, self.tally), self.dice, self.tally)
        player = kind_of_player(session, self.dice)
        player.choose_device()
        try:
            session.launch(prefs)
            session.is_hunted = is_hunted
            while not is_over(session):
                with suppress(Killed):
                    player.act()
            session.is_hunted = False
            player.get_into_a_song()
            self.game.quit()
        finally:
            self.game.kill()
            self.seconds += session.seconds
            self.kills += session.kills
        return session

    def play(self, minutes):
        is_fresh = self.options.seed % 2 == 1
        while (left := minutes * 60 - self.seconds) > 0:
            seconds = min(left, MINUTES_AN_INSTALL * 60)
            prefs = None if is_fresh else veteran(self.catalogue, self.dice)
            self.install(RandomPlayer, prefs, lambda session: session.seconds >= seconds)
            is_fresh = not is_fresh

    def kill(self, times):
        players = itertools.cycle([Collector, RandomPlayer])
        while (left := min(times - self.kills, KILLS_AN_INSTALL)) > 0:
            prefs = {**veteran(self.catalogue, self.dice), "PlayerGold": 30000}
            self.install(next(players), prefs, lambda session: session.kills >= left, is_hunted=True)

    def collect(self, minutes):
        def is_over(session):
            return not session.ledger.missing() or session.seconds >= minutes * 60

        if missing := self.install(Collector, None, is_over).ledger.missing():
            raise Fault(f"never obtained: {missing}")

    def report(self):
        print(f"Seed {self.options.seed}: {self.seconds / 60:.1f} minutes of game time")
        for topic, counts in sorted(self.tally.items()):
            print(f"  {topic}: " + ", ".join(f"{name} {count}".strip() for name, count in sorted(counts.items())))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("task", choices=["play", "kill", "collect"], help="see docs/soak.md")
    parser.add_argument("amount", type=int, help="minutes of game time; for `kill`, the number of kills")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/bin/playtest", help="the program to play")
    options = parser.parse_args()

    soak = Soak(options, Path(tempfile.mkdtemp(prefix="quorvina-soak-")))
    try:
        getattr(soak, options.task)(options.amount)
    except Fault as fault:
        sys.exit(f"Seed {options.seed}: {fault}\nThe last launch is repeated by {soak.game.write_replay()}")
    finally:
        soak.report()
    shutil.rmtree(soak.folder)


if __name__ == "__main__":
    main()
