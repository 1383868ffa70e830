"""What a frame of a run costs: in each scene, theme and view, and on a much longer track."""

import collections
import json
import shutil
import time

from game import LEVELS, Game
from report import LOGIC_99_MS, percentile

SCENES = 3
STRETCH = 0.1  # seconds of play that count under one theme and view
LONGER = 10


def play(game, seconds=float("inf")):
    """Steers to the end of the song. Gives its frames by scene, theme and view."""
    frames = collections.defaultdict(list)
    game.start_run()
    game.times()
    while seconds > 0 and (state := game.state())["playing"]:
        game.do(f"steer {STRETCH}")
        frames[f"{state['scene']}, theme {state['theme'] + 1}, {state['view']}D"] += game.times()
        seconds -= STRETCH
    if seconds > 0 and not game.state()["finish"]:
        raise RuntimeError(f"the run ended early: {game.state()}")
    return frames


def joined(frames):
    return [frame for group in frames.values() for frame in group]


def count_shaders(cache):
    time.sleep(0.2)  # the driver writes them on a thread of its own
    return sum(path.is_file() for path in cache.rglob("*"))


def measure_runs(build, report):
    report.frames_heading(
        f"The run: {build.busiest}, the song with most elements, from start to finish in each scene",
        "Bloom is on, and each frame is drawn and waited for. The driver's shader cache starts empty, so a shader\n"
        "compiled during the run shows as a new file there. Reads are the kernel's count for the whole process.")
    compiled = read = 0
    for scene in range(SCENES):
        cache = build.new_folder()
        with Game(build, scene, shader_cache=cache) as game:
            game.wait_for_home()
            game.do("timer drawn")
            game.do("wait 0.5")
            shaders_before, read_before = count_shaders(cache), game.bytes_read()
            frames = play(game)
            compiled += count_shaders(cache) - shaders_before
            read += game.bytes_read() - read_before
        for name in sorted(frames):
            report.frames(name, frames[name])
    print()
    report.figure("shaders compiled during the runs", compiled, limit=0)
    report.figure("bytes read from files during the runs", read, limit=0)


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
                   "Both tracks are played whole without drawing, and then their first 10 s with it. Logic is slower\n"
                   "between drawn frames, which push it out of the processor's caches.")
    longer = shutil.copytree(build.content, build.new_folder() / "content")
    (longer / LEVELS / f"{build.busiest}.asset").write_text(json.dumps(lengthened(build.levels[build.busiest])))
    report.row("ms", [f"{cell} " for cell in ("frames", "p50", "p99", "CPU p99")])
    for mode, seconds in ("logic", float("inf")), ("drawn", 10):
        for name, content in ("as shipped", build.content), (f"{LONGER} times", longer):
            with Game(build, 0, content) as game:
                game.wait_for_home()
                game.do(f"timer {mode}")
                frames = joined(play(game, seconds))
            columns = [("logicMs", 0.5, None), ("logicMs", 0.99, LOGIC_99_MS), ("logicCpuMs", 0.99, None)]
            cells = [report.judged(percentile(frames, field, share), limit, 3) for field, share, limit in columns]
            report.row(name + (", drawn" if mode == "drawn" else ""), [f"{len(frames)} ", *cells])
