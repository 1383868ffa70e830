#!/usr/bin/env python3
"""Makes a song, its preview and its chart from a score."""

import argparse
import json
import math
import sys
from pathlib import Path

from arrange import arrange
from chart import make_chart
from midi import takes_file
from score import ScoreError, read_score
from studio import Recording, produce

RING_OUT = 1.15  # the game stops the music this long after the finish


def recording_of(score, passages, seconds, soundfont):
    beats = [passage.seconds(beat) for passage in passages for beat in range(int(passage.quarters))]
    parts = [
        (voice, notes)
        for voice in score.voices.values()
        if (notes := [note for passage in passages for note in passage.notes.get(voice.name, [])])
    ]
    take = math.ceil(max(seconds, passages[-1].end)) + 1
    shown = passages[score.order.index(score.preview)]
    preview = (round(shown.start - 0.01, 3), round(shown.end - shown.start, 3))
    voices = tuple(voice for voice, _ in parts)
    return Recording(voices, takes_file(parts, beats, take), take, score.settings["tempo"], seconds, preview, soundfont)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("score", type=Path)
    parser.add_argument("--grooves", type=Path, required=True, help="the drum patterns that all scores share")
    parser.add_argument("--address", required=True, help="where the game finds the song")
    parser.add_argument("--chart", type=Path, required=True, help="where to write the chart")
    parser.add_argument("--record", type=Path, nargs=3, metavar=("SOUNDFONT", "SONG", "PREVIEW"),
                        help="also make the two MP3 files")
    args = parser.parse_args()

    try:
        score = read_score(args.score, args.grooves)
        passages = arrange(score)
        chart = make_chart(score, passages, str(args.score), args.address)
    except ScoreError as fault:
        sys.exit(str(fault))
    if args.record:
        soundfont, song, preview = args.record
        seconds = round(chart["cues"][-1]["time"] + RING_OUT, 3)
        produce(recording_of(score, passages, seconds, soundfont), song, preview)
    args.chart.write_text(json.dumps(chart), encoding="utf-8")


if __name__ == "__main__":
    main()
