#!/usr/bin/env python3
"""Measures how fast and how small the game is. The status is 1 if a figure misses its limit."""

import argparse
import os
import sys
import tempfile
import time
from pathlib import Path

from game import Build
from loading import measure_launch, measure_song_changes
from report import Report
from runs import measure_long_track, measure_runs
from screens import measure_screens
from window import measure_window

TOPICS = {
    "runs": measure_runs,
    "long": measure_long_track,
    "screens": measure_screens,
    "launch": measure_launch,
    "songs": measure_song_changes,
    "window": measure_window,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the build folder")
    parser.add_argument("--only", nargs="+", choices=TOPICS, default=list(TOPICS), help="what to measure")
    args = parser.parse_args()

    start, report = time.monotonic(), Report()
    print(f"540 x 960 on the software renderer; {os.cpu_count()} cores, under a load of {os.getloadavg()[0]:.1f} at the start.")
    print("Times are real ones, unless marked CPU: processor time, for drawing over all threads. ! marks a miss.")
    with tempfile.TemporaryDirectory(prefix="quorvina-bench-") as scratch:
        build = Build(args.build.resolve(), scratch)
        for topic in args.only:
            TOPICS[topic](build, report)
    print(f"\nFigures over their limits: {report.misses}. Measured in {time.monotonic() - start:.0f} s.")
    sys.exit(1 if report.misses else 0)


if __name__ == "__main__":
    main()
