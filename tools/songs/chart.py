"""Turns a score's chart into cues: what the track does, when, and how far to the side."""

from dataclasses import dataclass

from arrange import bar_count, read_grid

KINDS = {
    "o": "Pad", "O": "Accent", "T": "Theme", "m": "Slide", "w": "Swing", "h": "Hold", "-": "HoldPoint", "_": "Floor",
    "r": "Raft", "f": "Follow", "b": "Bead", "e": "FollowEnd", "c": "Coin", "~": "CoinLine", "p": "Partner",
    "[": "Enter2D", "]": "Leave2D", "F": "Finish",
}
UNHEARD = "-_c~pb"  # marks that are no landings, and so need no note under them
CONTOUR_SECONDS = 2.5  # how far around a note its neighbours decide what counts as high or low
WIDEST = 2.25  # the cat goes no further out
SWING_LIMIT = 1.5  # a swinging pad never goes further out
FLOOR_STEP = 0.45  # floor tiles overlap sideways enough to make a path
DELAY = 1.0  # seconds of the first jump, before the song begins


@dataclass
class Cue:
    mark: str
    time: float
    x: float
    hand: float  # the sideways speed that may be asked for on the way here
    line: int
    centred: bool = False


def pitch_at(melody, time):
    sounded = [note for note in melody if note.start < time + 0.001] or melody[:1]
    return max(sounded, key=lambda note: (note.start, note.pitch)).pitch


def contour(pitches, time):
    """From -1 for the lowest charted note around `time` to 1 for the highest. `pitches` has them by time."""
    # By rank and not by interval: one leap must not squeeze the rest of the phrase into a single lane.
    ranks = sorted({pitch for start, pitch in pitches.items() if abs(start - time) < CONTOUR_SECONDS})
    return 2 * ranks.index(pitches[time]) / (len(ranks) - 1) - 1 if len(ranks) > 1 else 0


def cues_of(passage):
    section = passage.section
    melody = next(filter(None, passage.notes.values()), None)
    if "chart" not in section.lines or not melody:
        raise section.heading.error("the section needs a chart and a voice")
    steps = {passage.seconds(step.start): step for step in read_grid(section, "chart")}
    bar_lines = [line for line in section.lines["chart"] for _ in range(bar_count(line))]
    pitches = {time: pitch_at(melody, time) for time in steps}
    onsets = [note.start for notes in passage.notes.values() for note in notes]
    for time, step in steps.items():
        bar = step.start // section.settings["meter"]
        line = bar_lines[bar % len(bar_lines)]
        if step.value not in KINDS:
            raise line.error(f"there is no chart mark '{step.value}'")
        if step.value not in UNHEARD and not any(abs(onset - time) < 0.001 for onset in onsets):
            raise line.error(f"no note sounds under the '{step.value}' in bar {bar + 1}")
        x = contour(pitches, time) * min(section.settings["width"], WIDEST)
        yield Cue(step.value, time, x, section.settings["hand"], line.number)


def split_passengers(cues):
    """Gives the cues that the player steers for, and for each of the others the one whose lane it shares."""
    steered, passengers, waiting, flat = [], [], [], False
    for cue in cues:
        flat = cue.mark == "[" or flat and cue.mark != "]"
        if cue.mark == "-" and steered:
            passengers.append((cue, steered[-1]))
        elif cue.mark in "cp~" and not flat:
            waiting.append(cue)
        else:
            passengers += [(passenger, cue) for passenger in waiting]
            steered.append(cue)
            waiting = []
    return steered, passengers


def centre_blind_spots(steered):
    """The first landing, the finish and all that a portal's veil hides need no steering."""
    for before, cue, after in zip([None, *steered], steered, [*steered[1:], None]):
        if not before or cue.mark in "[]F" or before.mark == "[" or after and after.mark == "]":
            cue.x, cue.centred = 0, True
        elif cue.mark == "w":
            cue.x = max(-SWING_LIMIT, min(cue.x, SWING_LIMIT))


def keep_within_reach(steered, passengers):
    left_at = {id(host): cue.time for cue, host in passengers if cue.mark == "-"}

    def reach(first, second):
        free = second.hand * (second.time - left_at.get(id(first), first.time))
        return min(free, FLOOR_STEP) if first.mark == "_" else free

    def pull(cue, anchor, limit):
        if not cue.centred:
            cue.x = max(anchor.x - limit, min(cue.x, anchor.x + limit))

    pairs = list(zip(steered, steered[1:]))
    for first, second in pairs:
        pull(second, first, reach(first, second))
    for first, second in reversed(pairs):
        pull(first, second, reach(first, second))


def make_chart(score, passages, source, audio):
    cues = [cue for passage in passages for cue in cues_of(passage)]
    if [cue for cue in cues if cue.mark == "F"] != cues[-1:] or not cues:
        raise passages[-1].section.heading.error("the chart needs one 'F', as its last mark")
    steered, passengers = split_passengers(cues)
    centre_blind_spots(steered)
    keep_within_reach(steered, passengers)
    for cue, host in passengers:
        cue.x = host.x
    return {
        "source": source,
        "audio": audio,
        "tempo": score.settings["tempo"],
        "speed": score.settings["speed"],
        "speedTwo": score.settings["speed2d"],
        "delay": DELAY,
        "cues": [{"kind": KINDS[c.mark], "time": round(c.time, 5), "x": round(c.x, 2), "line": c.line} for c in cues],
    }
