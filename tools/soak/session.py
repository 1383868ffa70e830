"""A game whose every command is audited, and which is killed now and then."""

import json
import re
from datetime import datetime, timedelta

from game import Fault
from ledger import GOLD_BUTTON

FIRST_LAUNCH = datetime(2027, 3, 1, 9)
CLAIM_BUTTON = re.compile(r"^tap .*(rewardButton|freeButton|get\w*Button|noThanksButton)(#\d+)?$", re.IGNORECASE)
HEADS_UP_DISPLAY = {"InternalUIController", "ProgressScoreUIPanel"}
# Progress runs a little past 1 while the finish plays out.
FURTHEST_PROGRESS = 1.5


class Killed(Exception):
    """Interrupts whatever the player was doing. The game has been launched again."""


class Session:
    def __init__(self, game, ledger, dice, tally):
        self.game, self.ledger, self.dice, self.tally = game, ledger, dice, tally
        self.clock = FIRST_LAUNCH
        self.seconds = 0  # of game time, over all launches
        self.kills = 0
        self.is_hunted = False
        self.device = []  # playtest's options for the next launch

    def launch(self, prefs=None, killed_in=""):
        seed = self.dice.randrange(1 << 31)
        options = [*self.device, "--clock", self.clock.isoformat(), "--seed", str(seed)]
        self.game.launch(options + (["--prefs", json.dumps(prefs)] if prefs else []))
        if self.is_hunted and not prefs and self.dice.random() < 0.1:
            self.kill("launch", None, self.dice.uniform(0, 0.05))
            self.game.launch(options)
        self.seconds_at_launch = self.seconds
        self.tally["launches"][""] += 1
        self.look()
        self.game.check_log()
        self.ledger.audit(killed_in, None if killed_in else [], self.game.saved())

    def relaunch(self, hours_away):
        self.game.quit()
        self.clock += timedelta(hours=hours_away)
        self.launch()

    def do(self, command):
        """Whether the game took the command; a tap may come too late."""
        if self.is_hunted:
            self.perhaps_kill(command)
        reply = self.game.ask(command)
        self.look()
        self.ledger.audit(command, self.game.ask("events")["events"], self.game.saved())
        self.game.check_log()
        return reply["ok"]

    def look(self):
        self.state = self.game.ask("state")
        if not self.state["ok"]:
            raise Fault(self.state["error"])
        self.seconds = self.seconds_at_launch + self.state["seconds"]
        self.clock = datetime.fromisoformat(self.state["clock"])
        self.tally["screens"].update(set(self.state["screens"]))
        if self.is_playing:
            self.check_run(self.state)
        elif self.state.get("songPlaying"):
            raise Fault(f"the song plays on without its run: {self.state}")

    def check_run(self, state):
        if state["hp"] < 0 or state["progress"] > FURTHEST_PROGRESS:
            raise Fault(f"the run has gone astray: {state}")
        if "MusicUnlock_" + state["song"] not in self.ledger.owned and self.ledger.saved.get("ExternalGuide") == 4:
            raise Fault(f"{state['song']} is played while it is locked")
        if not HEADS_UP_DISPLAY.issuperset(state["screens"]):
            raise Fault(f"the run goes on behind {state['screens']}")

    @property
    def is_playing(self):
        return self.state.get("playing", False)

    def controls(self):
        return [node for node in self.game.ask("shown")["nodes"] if node["tappable"] and "text" not in node]

    def perhaps_kill(self, command):
        if GOLD_BUTTON.match(command):
            moment, chance = "purchase", 0.6
        elif CLAIM_BUTTON.match(command):
            moment, chance = "claim", 0.15
        elif self.ledger.vouchers["video"] or "GoLuckyDraw" in self.state["screens"]:
            moment, chance = "video or wheel", 0.01
        else:
            moment, chance = "song" if self.is_playing else "menu", 0.02 if self.is_playing else 0.001
        if self.dice.random() >= chance:
            return
        gold = self.ledger.saved.get("PlayerGold")
        self.kill(moment, command, 10 ** self.dice.uniform(-4, -2))
        self.launch(killed_in=command)
        if self.ledger.saved.get("PlayerGold") != gold:
            self.tally["kills after the gold had moved"][moment] += 1
        raise Killed

    def kill(self, moment, command, after):
        self.game.kill(command, after)
        self.kills += 1
        self.tally["kills in"][moment] += 1
