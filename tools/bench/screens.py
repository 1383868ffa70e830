"""What a frame costs on the screens that have most to draw."""

from game import FRAME, HOME, Game

SECONDS = 2
OPENED_FROM_HOME = {
    "shop": "shopButton",
    "lucky wheel": "goLuckyDraw",
    "login calendar": "loginRewardButton",
    "daily challenge": "challengeLevelButton",
    "settings": "setButton",
}


def watch(game):
    """The frames of a screen that has just opened, once it has been drawn for the first time."""
    game.do("timer drawn")
    game.do("wait 0.1")
    game.times()
    game.do(f"wait {SECONDS}")
    return game.times()


def scroll(game):
    """Drags the list to its end and back."""
    watch(game)
    for stroke in [range(850, 250, -20)] * 4 + [range(250, 850, 20)] * 4:
        game.do(f"down 270 {stroke[0]}")
        for y in stroke:
            game.do(f"wait {FRAME}")
            game.do(f"move 270 {y}")
        game.do("up")
        game.do("wait 0.1")
    return game.times()


def finish_song(game):
    game.start_run()
    game.do("steer 600")
    game.wait_until(lambda: "SettlementUIPanel" in game.state()["screens"], "the result")
    return watch(game)


def measure_screens(build, report):
    report.frames_heading("The screens", "Each from just after it opens. The limit on logic is the run's alone.")
    visits = [("home", None, watch), ("song list, scrolling", "musicButton", scroll), ("result", None, finish_song)]
    for name, button, visit in visits + [(name, button, watch) for name, button in OPENED_FROM_HOME.items()]:
        with Game(build) as game:
            game.wait_for_home()
            if button:
                game.tap(f"{HOME}/{button}")
            report.frames(name, visit(game), logic_limit=None)
