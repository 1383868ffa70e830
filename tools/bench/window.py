"""The player's own program, in a real window on a virtual display."""

import contextlib
import subprocess
import time
from pathlib import Path

from game import Game, megabytes

SECONDS = 3


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, stderr=subprocess.DEVNULL, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def cpu_percent(process):
    """Of one core, over all threads."""
    def used():
        return sum(int(path.read_text().split()[0]) for path in Path(f"/proc/{process.pid}/task").glob("*/schedstat"))

    before = used()
    time.sleep(SECONDS)
    return (used() - before) / 1e7 / SECONDS


def wait_for_level(journal):
    for _ in range(600):
        if journal.exists() and "LevelIn" in journal.read_text():
            return
        time.sleep(0.1)
    raise RuntimeError("the game never reached a level")


def measure_window(build, report):
    report.heading("The real window", f"Under Xvfb with a dummy sound device, {SECONDS} s each. Unmapping the window minimises it.")
    data = build.new_folder()
    with Game(build, data=data) as game:  # leaves a save and compiled shaders behind
        game.wait_for_home()
        game.do("profile 0")
    xvfb = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"]
    with running(xvfb, stdout=subprocess.PIPE, text=True) as server:
        environment = {**build.environment(), "DISPLAY": f":{server.stdout.readline().strip()}", "SDL_AUDIODRIVER": "dummy"}
        environment.pop("WAYLAND_DISPLAY", None)
        with running([build.bin / "quorvina", "--data", data], env=environment) as game:
            wait_for_level(data / "journals/analytics.jsonl")
            time.sleep(SECONDS)
            report.figure("resident at home", megabytes(game), "MB", limit=200)
            subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorvina$", "windowunmap", "--sync"],
                           env=environment, check=True, timeout=30)
            time.sleep(1)
            report.figure("of one core while minimised", cpu_percent(game), "%", limit=1, digits=1)
