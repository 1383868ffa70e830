"""What a frame of a run costs: in each scene, theme and view, and on a much longer track."""

import collections
import itertools
import json
import shutil
import time

from game import LEVELS, SCENES, Game, megabytes
from report import DRAW_MEDIAN_MS, LOGIC_99_MS

STRETCH = 0.25  # seconds of play that count under one theme and view
CELEBRATION = 0.5  # seconds of it that count as the run
SECONDS_IN_2D = 5
LONGER = 10
DRAWN_SHARE = 0.1  # of the track as shipped


def sight(state):
    return f"{state['scene']}, theme {state['theme'] + 1}, {state['view']}D"


def play(game, drawn=(True,)):
    """Steers over the finish line, but not on into the result screen. Gives the frames by scene, theme and view.

    `drawn` tells, round and round, which stretches are drawn and timed.
    """
    frames = collections.defaultdict(list)
    seconds = float("inf")
    turns = itertools.cycle(drawn)
    while seconds > 0:
        state = game.state()
        if not state["playing"]:
            raise RuntimeError(f"the run ended early: {state}")
        if state["finish"]:
            seconds = min(seconds, CELEBRATION)
        is_drawn = next(turns)
        game.do("timer drawn" if is_drawn else "timer off")
        game.do(f"steer {STRETCH}")
        if is_drawn:
            frames[sight(state)] += game.times()
        seconds -= STRETCH
    return frames


def joined(frames):
    return [frame for group in frames.values() for frame in group]


def count_shaders(cache):
    time.sleep(0.2)  # the driver writes them on a thread of its own
    return sum(path.is_file() for path in cache.rglob("*"))


def content_with(build, level):
    """A copy of the content in which the busiest song has this level."""
    content = shutil.copytree(build.content, build.new_folder() / "content")
    (content / LEVELS / f"{build.busiest}.asset").write_text(json.dumps(level))
    return content


def play_2d_in_first_theme(build, scene, content):
    """The song reaches the 2D view in its second theme, so this takes content in which the theme never changes."""
    with Game(build, scene, content) as game:
        game.wait_for_home()
        game.start_run()
        while (state := game.state())["playing"] and state["view"] != 2:
            game.do("steer 1")
        game.do("profile 0.1")
        game.do("timer drawn")
        game.do(f"steer {SECONDS_IN_2D}")
        return {sight(state): game.times()}


def measure_runs(build, report):
    report.frames_heading(
        f"The run: {build.busiest}, the song with most elements, from start to finish in each scene",
        "Bloom is on, and each frame is drawn and waited for. To save time, each scene plays a different third of the\n"
        "song's quarter-seconds undrawn and untimed. The driver's shader cache starts empty, so a shader\n"
        "compiled during the run shows as a new file there. Reads are the kernel's count for the whole process.")
    level = build.levels[build.busiest]
    one_theme = content_with(build, {**level, "elements": [{**each, "istheme": False} for each in level["elements"]]})
    compiled = read = resident = 0
    for scene in range(SCENES):
        cache = build.new_folder()
        with Game(build, scene, shader_cache=cache) as game:
            game.wait_for_home()
            game.do("timer drawn")
            game.do("wait 0.5")
            shaders_before, read_before = count_shaders(cache), game.bytes_read()
            game.start_run()
            frames = play(game, drawn=[turn != scene for turn in range(SCENES)])
            compiled += count_shaders(cache) - shaders_before
            read += game.bytes_read() - read_before
            resident = max(resident, megabytes(game.process, "VmHWM"))
        frames.update(play_2d_in_first_theme(build, scene, one_theme))
        for name in sorted(frames):
            report.frames(name, frames[name])
    print()
    report.figure("shaders compiled during the runs", compiled, limit=0)
    report.figure("bytes read from files during the runs", read, limit=0)
    report.figure("most resident, with every shader compiled anew", resident, "MB", limit=200)


def lengthened(level):
    """The track between the start and the finish, over and over. The song plays only once."""
    start, *middle, finish = sorted(level["elements"], key=lambda element: element["pos"][2])
    length = finish["pos"][2] - middle[0]["pos"][2]

    def moved(element, laps):
        places = {key: [*element[key][:2], element[key][2] + laps * length] for key in ("pos", "EditorInitPosition")}
        return {**element, **places}

    laps = [moved(element, lap) for lap in range(LONGER) for element in middle]
    return {**level, "elements": [start, *laps, moved(finish, LONGER - 1)]}


def measure_long_track(build, report):
    report.heading(f"Logic on a track {LONGER} times as long",
                   "Each track is played without drawing to near its end, and from there with it. Logic is slower\n"
                   "between drawn frames, which push it out of the processor's caches. The song plays only once, so the\n"
                   "long track's later laps are spared the measuring of its loudness.")
    longer = content_with(build, lengthened(build.levels[build.busiest]))
    report.row("ms", [f"{cell} " for cell in ("frames", "p50", "p99", "CPU p99", "draw p50")])
    for name, content, laps in ("as shipped", build.content, 1), (f"{LONGER} times", longer, LONGER):
        with Game(build, 0, content) as game:
            game.wait_for_home()
            game.start_run()
            game.do("timer logic")
            while (state := game.state())["playing"] and state["progress"] < 1 - DRAWN_SHARE / laps:
                game.do("steer 2")
            report_logic(report, name, game.times())
            game.do("profile 0")
            report_logic(report, f"{name}, end, drawn", joined(play(game)))


def report_logic(report, name, frames):
    columns = [("logicMs", 0.5, None, 3), ("logicMs", 0.99, LOGIC_99_MS, 3), ("logicCpuMs", 0.99, None, 3),
               ("drawMs", 0.5, DRAW_MEDIAN_MS, 1)]
    report.percentiles(name, frames, columns if frames[0]["drawMs"] else columns[:-1])
