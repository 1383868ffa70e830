"""How long the player waits, and how much memory the game holds from song to song."""

import statistics
import time

from game import FRAME, HOME, SCENES, Game, megabytes
from stalling_server import StallingServer

LAUNCHES = 3
CHANGES, FIRST_CHANGES = 200, 20
LIST = "NewMusicListUIPanel"


def idle_seconds(frames):
    """What a display at 60 Hz would add: playtest does not wait for the next frame to be due."""
    return sum(max(FRAME - (frame["logicMs"] + frame["drawMs"]) / 1000, 0) for frame in frames)


def launch_seconds(build, paced=True, **options):
    """Unpaced, frames run as fast as they can, except those that wait for a server, which take real time."""
    start = time.perf_counter()
    with Game(build, **options) as game:
        game.do("timer drawn")
        game.wait_for_home()
        return time.perf_counter() - start + (idle_seconds(game.times()) if paced else 0)


def measure_launch(build, report):
    report.heading("Launch", "From starting the process to the first drawn frame of the home screen, at 60 frames a second;\n"
                   "with a content server that stalls, how much later than without one.")
    options = {"data": build.new_folder(), "shader_cache": build.new_folder()}
    report.figure("first ever, with no shader in the driver's cache", launch_seconds(build, **options), "s", digits=2)
    later = statistics.median(launch_seconds(build, **options) for _ in range(LAUNCHES))
    report.figure(f"later, median of {LAUNCHES}", later, "s", limit=1, digits=2)
    unpaced = launch_seconds(build, paced=False, **options)
    for mode, what in (("silent", "never answers"), ("trickle", "trickles a byte each 0.5 s")):
        with StallingServer(mode) as server:
            stalled = launch_seconds(build, paced=False, **options, settings={"content": {"server": server.url}})
        report.figure(f"delay from a server that {what}", stalled - unpaced, "s", limit=3, digits=2)


def choose_song(game, turn):
    """Opens the list and gives the play button of each song in turn, more or less."""
    game.tap(f"{HOME}/musicButton")
    game.do("wait 0.5")
    game.do("move 270 600")
    game.do(f"wheel {-3 * (turn % 7)}")
    game.do("wait 0.5")
    nodes = game.do(f"shown {LIST}")["nodes"]
    buttons = [node["path"] for node in nodes if node["tappable"] and node["path"].endswith("/playButton")]
    return buttons[turn % len(buttons)]


def change_song(game, turn):
    """Gives the seconds from the tap to the next home screen. Only the first changes are drawn throughout."""
    game.do("timer logic")
    button = choose_song(game, turn)
    game.do("profile 0")
    scene = game.state()["scene"]
    game.do("timer drawn" if turn <= FIRST_CHANGES else "timer logic")
    start = time.perf_counter()
    game.tap(button)
    game.wait_until(lambda: game.state()["scene"] != scene, "another scene")
    game.wait_for_home()
    seconds = time.perf_counter() - start + idle_seconds(game.times())
    game.do("profile 0")
    game.do("events")  # or playtest would keep them all
    return seconds


def measure_song_changes(build, report):
    report.heading("Song to song", f"From the tap in the song list to the home screen of that song, at 60 frames a second, over the\n"
                   f"first {FIRST_CHANGES} changes. Memory is the resident set, with the software renderer's own. As after a\n"
                   "first launch, the driver has the scenes' shaders in its cache.")
    for scene in range(SCENES):
        with Game(build, scene) as game:
            game.wait_for_home()
            game.do("profile 0")
    seconds, resident, songs = [], [], set()
    with Game(build) as game:
        game.do("timer drawn")
        game.wait_for_home()
        for turn in range(1, CHANGES + 1):
            seconds.append(change_song(game, turn))
            resident.append(megabytes(game.process))
            songs.add(game.state()["song"])
        peak = megabytes(game.process, "VmHWM")
    early, late = resident[FIRST_CHANGES - 1], resident[-1]
    report.figure("median", statistics.median(seconds[:FIRST_CHANGES]), "s", limit=0.5, digits=2)
    report.figure("longest", max(seconds[:FIRST_CHANGES]), "s", limit=0.5, digits=2)
    report.figure(f"resident after {FIRST_CHANGES} changes", early, "MB", limit=200)
    report.figure(f"resident after {CHANGES} changes among {len(songs)} songs", late, "MB", limit=200)
    report.figure("growth between the two", 100 * (late / early - 1), "%", limit=5, digits=1)
    report.figure("most resident at any moment", peak, "MB", limit=200)
