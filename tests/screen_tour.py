#!/usr/bin/env python3
"""Walks through every screen under playtest, with the advertisements up, and reports the flaws of their layout.

screen_tour.py PLAYTEST [--language ru] [--size 540x1200] [--shots FOLDER] [TOUR...]
"""
import argparse
import functools
import hashlib
import http.server
import json
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

TODAY = "2027_3_1"
FRAME = 1 / 30  # at the tour's 30 frames a second
GUIDE_LEVEL = "Assets/_Resources/Level/Data/CoffinDanceMeme.asset"
NO_OFFERS = "0_0_0_0_0_0_0_0"
# A player past every tutorial, on whose home screen nothing opens by itself.
SETTLED = {
    "ExternalGuide": 4, "ExternalResurrectionGuide": 1, "GuideInternalStart": 1, "MusicGuide_": 1,
    "AutoLoginUIPanelTimer_": TODAY, "NewRoleOnTrialData_": 2, "RateUsNumber_": 1,
    "LuckyDrawStartShow_": 1, "ChallengeLevelStartShow_": 1,
    "GoLuckyDrawStartUIShow_": 1, "ChallengeLevelStartUIShow_": 1,
    "_PushAutoOrder_": NO_OFFERS, "_HomePushAutoOrder_": NO_OFFERS, "PlayerGold": 2450,
    **{"MusicStarCrownCount_" + song: 3 for song in ("CoffinDanceMeme", "SunbeamNap", "OdeToToys", "MidnightTiptoe")},
}


class Game:
    """One launch, on a data folder of its own."""

    def __init__(self, options, prefs, extra, expected=None):
        self.options = options
        self.expected = expected
        self.flaws = []
        self.folder = tempfile.TemporaryDirectory()
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen(
            [options.playtest, "--data", self.folder.name, "--prefs", json.dumps(prefs), "--fps", "30", "--house-ads",
             "--language", options.language, "--size", options.size, *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True)

    def ask(self, command):
        print(command, file=self.process.stdin, flush=True)
        return json.loads(self.process.stdout.readline())

    def do(self, *commands):
        for command in commands:
            reply = self.ask(command)
            if not reply["ok"]:
                raise RuntimeError(f"{command}: {reply['error']}")
        return reply

    def shows(self, path):
        return self.ask("shown " + path)["ok"]

    def insist(self, command):
        """Waits until the command works, watching any advertisement that is in the way."""
        for _ in range(100):
            if self.ask(command)["ok"]:
                return
            self.ask("tap FullScreenAd/continueButton")
            self.do("wait 0.2")
        self.do(command)

    def tap(self, *paths):
        for path in paths:
            self.insist("tap " + path)

    def look(self, name, path, after=1):
        """Checks what is under the path, so many seconds after it appears."""
        self.insist("shown " + path)
        if after > 0:
            self.do("wait 0.1")
            self.ask("tap FullScreenAd/continueButton")
        self.do(f"wait {after}")
        if self.options.shots:
            self.do(f"shot {self.options.shots / name}.png")
        self.flaws += [f"{name}: {flaw}" for flaw in self.do("flaws " + path)["flaws"]]

    def look_at_once(self, name, path):
        """For what is shown only for a few frames."""
        for _ in range(300):
            if self.shows(path):
                break
            self.do(f"wait {FRAME}")
        self.look(name, path, 0)

    def look_without_video(self, name, button, notice):
        self.do("ads none")
        self.tap(button)
        self.look(name, notice, 0.5)
        self.do("ads ready", "wait 70")

    def play(self, *steering):
        self.insist("shown InternalStartPlayUIPanel/playButton")
        for _ in range(100):
            self.ask("tap InternalStartPlayUIPanel/playButton")
            if self.do("wait 0.2", "state").get("playing"):
                break
        self.do(*("steer " + seconds for seconds in steering))

    def watch_video(self):
        self.do("wait 0.5")
        self.tap("FullScreenAd/continueButton")

    def open(self, screen):
        self.insist("shown playButton")
        self.do("wait 1", "open " + screen)

    def quit(self):
        self.process.communicate()
        self.log.seek(0)
        errors = (line.strip() for line in self.log if "error" in line.lower())
        self.flaws += [line for line in errors if not (self.expected and self.expected in line)]
        self.folder.cleanup()


TOURS = {}


def tour(prefs=None, base=SETTLED, extra=(), expected=None):
    """`extra` is playtest's further arguments, or what makes them; `expected` a part of the one error line allowed."""
    def register(walk):
        TOURS[walk.__name__] = (walk, {**base, **(prefs or {})}, extra, expected)
    return register


SERVED = []  # folders that live as long as the tour


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def server_that_lacks_the_guide_level():
    """Starts a content server whose catalog announces a newer level of the guide song, which it does not have."""
    SERVED.append(tempfile.TemporaryDirectory())
    folder = Path(SERVED[-1].name)
    catalog = json.dumps({GUIDE_LEVEL: {"size": 10, "sha256": "0" * 64}})
    for published in (folder / "production", folder / "test"):  # the test folder for a development build
        published.mkdir()
        (published / "catalog.json").write_text(catalog)
        (published / "catalog.sha256").write_text(hashlib.sha256(catalog.encode()).hexdigest())
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    (folder / "settings.json").write_text(json.dumps({"content": {"server": f"http://127.0.0.1:{server.server_port}"}}))
    return ["--settings", str(folder / "settings.json")]


@tour(base={}, extra=["--consent-form"])
def first_launch(game):
    if game.options.language != "ru":
        game.look("consent", "ConsentForm")
        game.tap("ConsentForm/agreeButton")
    game.look("guide", "InternalStartPlayUIPanel/goGuide")
    game.tap("guideButton")
    game.play("5", "30 2.2")
    game.look("revive_free", "DeathUIPanel")


@tour({"PlayerPlayMusicID_": "SunbeamNap"})
def run(game):
    game.play("5")
    game.look("hud", "InternalUIController", 0)
    game.tap("stopButton")
    game.look("pause", "StopUIPanel")
    game.tap("quitButton")
    game.look("pause_question", "StopUIPanel")
    game.tap("noButton")
    game.ask("tap resumrButton")
    game.do("wait 4", "steer 30 2.2")
    game.look("revive", "DeathUIPanel")
    game.do("ads none")
    game.tap("DeathUIPanel/continueButton")
    game.look("revive_no_video", "goContinueTips", 0.5)
    game.look("revive_expired", "goNoThanks")
    game.do("ads ready")
    game.tap("DeathUIPanel/continueButton")
    game.watch_video()
    game.look("home_revive", "InternalStartPlayUIPanel")


@tour({"RoleProgress_4": 3, "PlayLevelNumber_": 2})
def result(game):
    game.play("200")
    game.look("result", "SettlementUIPanel/noThanksButton", 1.5)
    game.look("result", "SettlementUIPanel", 0)
    game.look_without_video("result_no_video", "ad_Button", "goNewTips")
    game.tap("noThanksButton")
    game.look("new_cat", "NewSkinUIPanel", 2)
    game.look_without_video("new_cat_no_video", "NewSkinUIPanel/adButton", "goTapAd")
    game.tap("NewSkinUIPanel/adButton")
    game.do("wait 1")
    game.look("video", "FullScreenAd/stage", 0)
    game.look("new_cat_ready", "goReady", 1.5)
    game.look("new_cat_ready", "NewSkinUIPanel", 0)


@tour({"PlayerGold": 100})
def songs(game):
    game.tap("musicButton")
    game.look("songs", "NewMusicListUIPanel")
    game.do("move 270 500")
    for page in (1, 2):
        game.do("wheel -12")
        game.look(f"songs_page{page}", "NewMusicListUIPanel")
    for tab in (1, 2, 3):
        game.tap(f"NewMusicListUIPanel/tab{tab}")
        game.look(f"songs_tab{tab}", "NewMusicListUIPanel")
    game.look_without_video("songs_no_video", "videoUnlockButton", "NewMusicListUIPanel/goTips")


@tour(extra=server_that_lacks_the_guide_level, expected="Could not load " + GUIDE_LEVEL)
def loading(game):
    game.look_at_once("loading_start", "LoadingUIPanel/initNode")
    game.look_at_once("loading_level", "LoadingUIPanel/progressNode")
    game.look("loading_failed", "LoadingUIPanel/failNode", 0.5)
    game.tap("failNode/retryButton")
    game.look_at_once("loading_tips", "LoadingUIPanel/goTips")
    game.insist("shown InternalStartPlayUIPanel/playButton")


@tour()
def settings(game):
    game.look("home", "InternalStartPlayUIPanel", 2)
    game.tap("setButton")
    game.look("settings", "SetUIPanel")
    game.tap("SetUIPanel/musicButton")
    game.look("calibration", "MusicSettings")


@tour()
def free_gold(game):
    game.tap("coinsButton")
    game.look("free_gold", "GoldUIPanel")
    game.look_without_video("free_gold_no_video", "GoldUIPanel/getButton", "GoldUIPanel/goTips")


@tour({"PlayerGold": 3200})
def shop(game):
    game.tap("shopButton")
    game.look("shop", "NewRoleShopUIPanel")
    game.look_without_video("shop_no_video", "NewRoleShopUIPanel/adButton", "goAdTips")
    game.tap("NewRoleShopUIPanel/goldButton")
    game.look("shop_unlocked", "celebration", 0.7)
    game.tap("NewRoleShopUIPanel/tab1")
    game.look("shop_boards", "NewRoleShopUIPanel")


# Every cat and board owned: the shop sells nothing, and the wheel's cat box holds a gift instead.
@tour({**{f"RoleUnlock_{cat}": 1 for cat in range(1, 15)}, **{f"VehicleUnlock_{board}": 1 for board in range(1, 9)}})
def collector(game):
    game.tap("shopButton")
    game.look("shop_all_owned", "NewRoleShopUIPanel")
    game.tap("NewRoleShopUIPanel/closeButton", "goLuckyDraw")
    game.look("wheel_all_owned", "GoLuckyDraw")


@tour({"NewRoleOnTrialData_": 0, "MaxScore_CoffinDanceMeme": 100})
def trial(game):
    game.look("trial", "NewRoleOnTrialUIPanel", 2)


@tour({"RateUsNumber_": 0, "PlayLevelNumber_": 3})
def rating(game):
    game.tap("RateUsUIPanel/star4")
    game.look("rating", "RateUsUIPanel")
    game.tap("submitButton")
    game.look("rating_reward", "RateUsUIPanel")


@tour({"AutoLoginUIPanelTimer_": "-1", "LoginReward_": "2027_2_28", "LoginRewardUnlockNumber_": 2})
def calendar(game):
    game.look("calendar", "LoginRewardUIPanel", 2)
    game.look_without_video("calendar_no_video", "doubleRewardButton", "LoginRewardUIPanel/goTips")
    game.tap("LoginRewardUIPanel/rewardButton")
    game.look("calendar_prize", "Celebration/prize", 0.7)
    game.do("wait 3")
    game.tap("loginRewardButton")
    game.look("calendar_claimed", "LoginRewardUIPanel")
    game.tap("day4/playButton")
    game.look("calendar_preview", "day4/PlayMusicRawImage", 1.5)


@tour({"_PushAutoOrder_": "4_0"})
def song_offer(game):
    game.look("offer_song", "PushUIPanel", 2)
    game.tap("PushUIPanel/playButton")
    game.look("offer_song_preview", "PushUIPanel/PlayMusicRawImage", 1.5)
    game.look_without_video("offer_no_video", "PushUIPanel/adButton", "PushUIPanel/goTips")
    game.tap("PushUIPanel/adButton")
    game.look("offer_song_prize", "Celebration/prize", 0.7)


@tour({"_PushAutoOrder_": "5_0", **{f"RoleUnlock_{cat}": 1 for cat in range(1, 13)}})
def board_offer(game):
    game.look("offer_board", "PushUIPanel", 2)
    game.tap("PushUIPanel/adButton")
    game.look("offer_board_prize", "Celebration/prize", 0.7)


# Gold is offered only two songs after another offer.
@tour({"_PushAutoOrder_": "4_0", "_HomePushAutoOrder_": "3_0"})
def gold_offer(game):
    game.tap("PushUIPanel/closeButton")
    for _ in range(2):
        game.play("200")
        game.tap("noThanksButton", "nextLevelButton")
        game.do("wait 3")
    game.look("offer_gold", "PushUIPanel")


@tour()
def wheel(game):
    game.tap("goLuckyDraw")
    game.look("wheel", "GoLuckyDraw")
    for spin, button in enumerate(("freeButton", "PlayVideoButton", "PlayVideoButton")):
        game.tap("GoLuckyDraw/" + button)
        if spin > 0:
            game.watch_video()
        else:
            game.look("wheel_spinning", "GoLuckyDraw", 1.2)
        game.do("wait 0.5")
        game.insist("shown GoLuckyDraw/closeButton")
        has_page = game.shows("bg_2")
        game.look(f"wheel_prize{spin}", "bg_2" if has_page else "BG_2Number", 0.9)
        if has_page:
            game.tap("closeButton_2")
    game.tap("button_Bg")
    game.look("wheel_spent", "GoLuckyDraw/goTip", 0.5)


@tour({"PlayLevelNumber_": 5})
def cards(game):
    game.look("cards", "DailyRewardUIPanel", 2)
    game.tap("rewardButton#5")
    game.look("cards_revealed", "DailyRewardUIPanel", 2.5)
    game.look_without_video("cards_no_video", "DailyRewardUIPanel/playVideoButton", "goTap")
    for card in (1, 2, 3, 4, 6, 7, 8, 9):
        game.tap("DailyRewardUIPanel/playVideoButton")
        game.watch_video()
        game.tap(f"rewardButton#{card}")
        game.do("wait 1.5")
    game.look("cards_all_taken", "DailyRewardUIPanel/OverText")


# After the first cat, the cards hold songs that can be heard before they are taken; this seed deals one.
@tour({"PlayLevelNumber_": 5, "FirstDailyReward_": 1}, extra=["--seed", "2"])
def song_cards(game):
    game.tap("rewardButton#5")
    game.do("wait 2")
    game.tap("DailyRewardUIPanel/playButton")
    game.look("cards_preview", "DailyRewardUIPanel/PlayMusicRawImage", 1.5)


@tour({"CurrentChallengeLevel_": "PixelPounce", "ChallengeLevelTimeUpdate_": TODAY})
def challenge(game):
    game.tap("challengeLevelButton")
    game.look("challenge", "ChallengeLevelUIPanel")
    game.tap("ChallengeLevelUIPanel/adButton")
    game.watch_video()
    game.do("wait 3")
    game.play("400")
    game.look("challenge_result", "ChallengeLevelUIPanel/goEnd", 3)
    game.look("challenge_result", "ChallengeLevelUIPanel", 0)
    game.tap("getDounleButton")
    game.look("challenge_grand_prize", "ChallengeLevelUIPanel/goGet")


# The second entry of the day, which is free, and a run that ends before its first lap.
@tour({"CurrentChallengeLevel_": "PixelPounce", "ChallengeLevelTimeUpdate_": TODAY, "ChallengeLevelAdPlayNumber_": 1,
       "ChallengeLevelRewardNumber_": 1, "ChallengeLevelMusicStar_": 4})
def challenge_again(game):
    game.tap("challengeLevelButton")
    game.look("challenge_again", "ChallengeLevelUIPanel")
    game.tap("ChallengeLevelUIPanel/levelInButton")
    game.do("wait 3")
    game.play("5")
    game.tap("stopButton", "quitButton", "yesButton")
    game.look("challenge_short", "ChallengeLevelUIPanel/goEnd", 2)


@tour({"CurrentChallengeLevel_": "PixelPounce", "ChallengeLevelTimeUpdate_": TODAY})
def challenge_without_video(game):
    game.tap("challengeLevelButton")
    game.look_without_video("challenge_no_video", "ChallengeLevelUIPanel/adButton", "goStartTips")


@tour({"BuildingGuide_": 4, "BuildStarNumber_": 12, "BuildingFloor_1_": 1, "BuildingFloor_2_": 1})
def house(game):
    game.open("BuildLoading")
    game.look("house", "CatHouseBuildingUIPanel/header", 2)
    game.tap("floor1/sofa")
    game.look("house_furniture", "goDown")
    game.tap("option1/freeButton")
    game.do("wait 2")
    game.tap("floor1/seat1")
    game.look("house_cats", "goRoleList")
    game.tap("goRoleList/cat/selectButton", "floor1/seat2")
    game.look("house_seat", "goRoleListLock")
    game.tap("floor2/seat1", "goRoleList/cat/selectButton")
    game.look("house_move", "goTips")


@tour({"BuildStarNumber_": 12, "BuildingFloor_1_": 1, "BuildingFloor_2_": 1})
def house_guide(game):
    game.open("BuildLoading")
    game.insist("shown goGuideHand")
    game.look("house_guide_piece", "GuideMask/goGuideTwo", 0)
    game.tap("floor1/sofa")
    game.insist("shown goGuideHand")
    game.look("house_guide_option", "GuideMask/goGuideThree", 0)
    game.tap("option1/freeButton", "floor1/seat1")
    game.insist("shown goGuideHand")
    game.look("house_guide_cat", "GuideMask/goGuideFive", 0)
    game.tap("goRoleList/cat/selectButton")
    game.look("house_guide_done", "goGuideSix")


# The screens that only playtest opens: the name of the stop, what to open, what to look at and how to leave it.
WITHOUT_ENTRY = (
    ("carousel", "NewRoleUIPanel", "NewRoleUIPanel", "NewRoleUIPanel/closeButton"),
    ("dice", "PlayDiceItem", "DiceSquares", "DiceSquares/closeButton"),
    ("scratch", "ScratchCardManager", "ScratchCardManager", "ScratchCardManager/closeButton"),
    ("list", "UIListView", "UIListView", "UIListView/closeButton"),
)


@tour()
def without_entry(game):
    for name, screen, view, leave in WITHOUT_ENTRY:
        game.open(screen)
        game.look(name, view)
        game.tap(leave)
    game.open("UIViewPager")
    for page in (1, 2, 3):
        game.tap(f"UIViewPager/dot#{page}")
        game.look(f"pager{page}", "UIViewPager", 1.5)
    game.tap("UIViewPager/closeButton")
    game.open("ComboUIPanel")
    game.look("judgements", "ComboUIPanel", 0.5)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest")
    parser.add_argument("--language", default="en")
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--shots", type=Path, help="a folder for a picture of each stop")
    parser.add_argument("tours", nargs="*", metavar="TOUR", help=", ".join(TOURS))
    options = parser.parse_intermixed_args()
    if options.shots:
        options.shots.mkdir(parents=True, exist_ok=True)

    flaws = []
    for name in options.tours or TOURS:
        walk, prefs, extra, expected = TOURS[name]
        game = Game(options, prefs, extra() if callable(extra) else extra, expected)
        try:
            walk(game)
        except RuntimeError as error:
            game.flaws.append(f"{name} got stuck at {error}")
        game.quit()
        flaws += game.flaws
    for flaw in flaws:
        print(flaw)
    return bool(flaws)


if __name__ == "__main__":
    sys.exit(main())
