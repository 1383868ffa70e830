"""The players. They see only what is on the screen, and act only by playtest's commands."""

import re
from collections import Counter
from datetime import timedelta

from game import Fault
from session import HEADS_UP_DISPLAY

WIDTH = 540
PLAY = re.compile(r"InternalStartPlayUIPanel/.*playButton$")
WAY_OUT = re.compile(r"close|hide|back|return|noThanks|notNow|nextLevel|resumr|guide|continue|agree", re.IGNORECASE)
PRIZE = re.compile(r"unlock|gold|video|adButton|ad_Button|reward|free|get|activites|lucky|shop|musicButton", re.I)
LISTS = {"NewMusicListUIPanel", "NewRoleShopUIPanel", "NewRoleUIPanel", "CatHouseBuildingUIPanel"}
HOME = HEADS_UP_DISPLAY | {"InternalStartPlayUIPanel", "TokensUIPanel"}
PATIENCE = 180  # seconds of game time, to get from anywhere into a song
AD_PATIENCE = 30  # seconds of game time, for an advertisement to let the player go


def is_prize(path):
    return PRIZE.search(path.rpartition("/")[2])


class Player:
    def __init__(self, session, dice):
        self.session, self.dice, self.do = session, dice, session.do
        self.height = 960
        self.taps = Counter()

    def pick(self, weights):
        return self.dice.choices(list(weights), list(weights.values()))[0]

    def wait(self, longest):
        self.do(f"wait {self.dice.uniform(0.02, longest):.2f}")

    def choose_control(self, liking):
        """Any control that would take a tap, the more likely the better it is liked and the less it has been used."""
        controls = self.session.controls()
        weights = [liking(control["path"]) / (1 + self.taps[control["path"]]) ** 0.5 for control in controls]
        return self.dice.choices(controls, weights)[0] if any(weights) else None

    def tap(self, liking):
        if control := self.choose_control(liking):
            self.taps[control["path"]] += 1
            self.do("tap " + control["path"])
        return control

    def point(self):
        return self.dice.randrange(WIDTH), self.dice.randrange(self.height)

    def drag(self, start, end):
        self.do("down {} {}".format(*start))
        steps = self.dice.randint(1, 4)
        for step in range(1, steps + 1):
            self.wait(0.05)
            self.do("move {:.0f} {:.0f}".format(*(a + (b - a) * step / steps for a, b in zip(start, end))))
        self.wait(0.05)
        self.let_go()

    def let_go(self):
        self.do("up")
        self.do("wait 0.02")  # or the next command would be credited with what this one did

    def scroll(self):
        x = self.dice.randrange(100, WIDTH - 100)
        self.drag(*self.dice.sample([(x, self.height * 0.8), (x, self.height * 0.55)], 2))

    def sleep(self, hours):
        self.do("clock " + (self.session.clock + timedelta(hours=hours)).isoformat(timespec="seconds"))

    def meet_the_advertisement(self):
        """What lies behind a full-screen advertisement stands still: a person waits for a video's reward, or closes
        anything else, before looking at it."""
        deadline = self.session.seconds + AD_PATIENCE
        while self.session.state["fullScreenAd"]:
            nodes = self.session.game.ask("shown FullScreenAd").get("nodes", [])  # none where it is not drawn
            if self.session.seconds > deadline:
                raise Fault(f"the advertisement does not go away: {nodes}")
            buttons = {node["path"].rpartition("/")[2]: node["path"] for node in nodes if node["tappable"]}
            is_counting_down = any(node["path"].endswith("/countdownText") for node in nodes)
            if way_out := buttons.get("continueButton") or (not is_counting_down and buttons.get("closeButton")):
                self.do("tap " + way_out)
            else:
                self.do("wait 0.5")

    def get_into_a_song(self):
        """As one who only wants to play would, with no relaunch to help."""
        deadline = self.session.seconds + PATIENCE
        self.meet_the_advertisement()
        while not self.session.is_playing:
            if self.session.seconds > deadline:
                shown = [control["path"] for control in self.session.controls()]
                raise Fault(f"there is no way back to a song from {self.session.state['screens']}, with {shown}")
            self.tap(lambda path: 1000 if PLAY.search(path) else 50 if WAY_OUT.search(path) else 1)
            self.wait(0.6)
            self.meet_the_advertisement()
        depth = self.session.state["z"]
        self.do("steer 0.5")
        if self.session.is_playing and self.session.state["z"] <= depth:
            raise Fault(f"the run stands still: {self.session.state}")
        self.session.tally["ways back to a song"][""] += 1


class Collector(Player):
    """Plays well, takes every prize, buys what it can and comes back every day."""

    BESIDE_THE_POINT = re.compile("setButton|goPattern|challengeLevelButton|ChallengeLevel.*(ad|levelIn)Button")

    def __init__(self, session, dice):
        super().__init__(session, dice)
        self.impatience = 0  # grows until the next song

    def choose_device(self):
        pass

    def liking(self, path):
        if self.BESIDE_THE_POINT.search(path):
            return 0.01
        if PLAY.search(path) or WAY_OUT.search(path.rpartition("/")[2]):
            return self.impatience**2
        return 10 if is_prize(path) else 0.1

    def act(self):
        self.impatience += 0.05
        if self.session.is_playing:
            self.do("steer 600")
            self.sleep(24)
            self.impatience = 0
        elif LISTS.intersection(self.session.state["screens"]) and self.dice.random() < 0.2:
            self.scroll()
        else:
            self.tap(self.liking)
        self.do("wait 1.2")


class RandomPlayer(Player):
    """Does anything at any moment. Its moods last a while, so that it also gets far."""

    DORMANT_SCREENS = ("BuildLoading", "BuildLoading", "NewRoleUIPanel", "PlayDiceItem", "ScratchCardManager")

    def __init__(self, session, dice):
        super().__init__(session, dice)
        self.change_mood()

    def change_mood(self):
        self.sloppiness = self.dice.choice([0, 0, 0.3, 1, 4])  # how far beside the landings it may aim
        self.restlessness = self.dice.choice([0.02, 0.1, 0.4])  # how often it does something odd
        self.pace = self.dice.choice([0.05, 0.4, 1, 2])  # the longest pause between taps

    def choose_device(self):
        self.height = self.dice.choice([960, 960, 1170])
        self.draws = self.dice.random() < 0.05  # starting the graphics driver takes long
        self.session.device = [
            *("--size", f"{WIDTH}x{self.height}"),
            *("--fps", self.dice.choice(["30", "60", "60", "60", "90"])),
            *("--language", self.dice.choice(["en", "ru", "vi", "id", "pt"])),
            *("--ads", self.ads_mode()),
            *(flag for flag in ("--house-ads", "--consent-form") if self.dice.random() < 0.3),
        ]

    def ads_mode(self):
        return self.pick({"ready": 5, "skip": 1, "fail": 1, "none": 1})

    def act(self):
        if self.dice.random() < 0.02:
            self.change_mood()
        if self.dice.random() < self.restlessness:
            self.do_something_odd()
        elif self.session.is_playing:
            self.do(f"steer {self.dice.uniform(0.1, 6):.2f} {self.dice.uniform(-1, 1) * self.sloppiness:.2f}")
        else:
            self.browse()

    def browse(self):
        if LISTS.intersection(self.session.state["screens"]) and self.dice.random() < 0.15:
            self.scroll()
        if HOME.issuperset(self.session.state["screens"]) and self.dice.random() < 0.15:
            self.open_dormant_screen()
        control = self.tap(lambda path: 4 if PLAY.search(path) or is_prize(path) else 1)
        self.wait(self.pace if control else 1)

    def do_something_odd(self):
        weights = {
            self.tap_twice: 20,
            self.tap_two: 20,
            self.mash: 6,
            self.tap_anywhere: 15,
            self.hold: 8,
            self.drag_anywhere: 10,
            self.stall: 10,
            self.look_away: 10,
            self.change_ads: 10,
            self.change_headset: 2,
            self.change_day: 2,
            self.idle: 4,
            self.relaunch: 2,
            self.draw: 5,
            self.get_into_a_song: 5,
        }
        self.pick(weights)()

    def tap_twice(self):
        if control := self.tap(lambda path: 1):
            for _ in range(self.dice.randint(1, 3)):
                self.do("tap " + control["path"])

    def tap_two(self):
        """The second lands before the first has had its effect, if the game lets it."""
        controls = self.session.controls()
        for control in self.dice.sample(controls, min(len(controls), 2)):
            self.do("tap " + control["path"])

    def mash(self):
        """Taps in the very first frame in which anything would take it, through whatever changes of screen."""
        for _ in range(self.dice.randint(5, 40)):
            if not self.tap(lambda path: 1):
                self.wait(0.02)

    def tap_anywhere(self):
        point = self.point()
        self.drag(point, point)

    def hold(self):
        """Presses a control, and lets go only after the screen has had time to change."""
        if control := self.choose_control(lambda path: 1):
            self.do(f"down {control['x']} {control['y']}")
            self.wait(2)
            self.dice.choice([self.look_away, self.stall, lambda: None])()
            self.let_go()

    def drag_anywhere(self):
        self.drag(self.point(), self.point())
        self.do(f"wheel {self.dice.randint(-5, 5)}")

    def stall(self):
        self.do(f"frame {self.dice.choice([0, 0.03, 0.1, 0.25, 5])}")

    def look_away(self):
        self.do("focus off")
        self.dice.choice([lambda: self.wait(2), lambda: self.sleep(self.dice.expovariate(1)), lambda: None])()
        self.do("focus on")

    def change_ads(self):
        self.do(f"ads {self.ads_mode()} {self.dice.choice(['', '0.002', '0.3'])}")

    def change_headset(self):
        self.do("headset " + self.dice.choice(["none", "wired", "bluetooth"]))

    def change_day(self):
        to_midnight = 24 - self.session.clock.hour - self.session.clock.minute / 60 - self.session.clock.second / 3600
        self.sleep(self.dice.choice([24, 24, 24, 72, -24, to_midnight - 2 / 3600]))

    def idle(self):
        """Long enough for every coin to arrive, when the currency bar has to agree with the save."""
        self.do(f"wait {self.dice.uniform(10, 20):.2f}")
        if self.session.state["fullScreenAd"]:
            self.meet_the_advertisement()
            self.do("wait 10")  # the coins stood still behind it
        if "ChallengeLevelUIPanel" in self.session.state["screens"]:
            return  # its top prize is credited before the tap that sends the coins
        shown = self.session.game.ask("shown TokensUIPanel/coinsText").get("nodes")
        gold = self.session.ledger.saved.get("PlayerGold", 0)
        if shown and shown[0]["text"] != str(gold):
            raise Fault(f"the bar shows {shown[0]['text']} gold of {gold}, over {self.session.state['screens']}")

    def relaunch(self):
        self.choose_device()
        self.session.relaunch(hours_away=self.dice.choice([0, 1, 24]))

    def open_dormant_screen(self):
        """From the home screen alone, where their buttons would be."""
        if any(control["path"].endswith("/shopButton") for control in self.session.controls()):
            self.do("open " + self.dice.choice(self.DORMANT_SCREENS))
            self.wait(3)

    def draw(self):
        if self.draws:
            self.do("profile 0.02")
