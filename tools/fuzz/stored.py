"""Saves for the fuzzer: a sound one with every feature open, and the same with nonsense under the game's keys."""
import itertools
import json
import math
import re
import sqlite3
from functools import cache
from pathlib import Path

from mutate import FLOATS, INTEGERS, TEXTS

SOURCES = Path(__file__).resolve().parents[2] / "src"
KEY = re.compile(r'(?:(?:Pref<[\w:]+>|GuideStep)[ \w]*[{(]|(?:Prefs|Stored)::\w+\((?:fmt::format\()?|(?:Key|KEY) = )'
                 r'"([\w{}]+)"( \+)?')
UNLISTED_KEYS = ["_PushAutoOrder_", "_HomePushAutoOrder_", "PushNumberTime_"]


def songs(content):
    return [row["musicPath"] for row in json.loads((content / "Json/datatable_level.json").read_text()).values()]


@cache
def key_families(content):
    """The keys that the sources name. One that takes an id comes with all its ids."""
    ids = songs(content) + [str(number) for number in range(1, 15)]
    house = ["1", "2", "3", "sofa", "lamp", "tower"]
    families = {key: [key] for key in UNLISTED_KEYS}
    for file in sorted(SOURCES.rglob("*.*")):
        for key, takes_id in KEY.findall(file.read_text()):
            fields = re.findall(r"{(\d*)}", key)  # "{}" or numbered "{0}"
            fillings = itertools.product(house, repeat=len(set(fields)) if all(fields) else len(fields))
            families[key] = [key + id for id in ids] if takes_id else [key.format(*filling) for filling in fillings]
    return list(families.values())


def veteran(dice, content):
    save = {"ExternalGuide": 4, "ExternalResurrectionGuide": 1, "GuideInternalStart": 1, "MusicGuide_": 1,
            "PlayerGold": dice.choice([0, 50000]), "PlayLevelNumber_": dice.randrange(12)}
    return save | {"MusicStarCrownCount_" + song: 3 for song in songs(content)[:4]}


def nonsense(dice, content):
    pool = dice.choice([INTEGERS, INTEGERS, [-1], [dice.choice(INTEGERS)], FLOATS + [math.inf, -math.inf, math.nan],
                        TEXTS + [b"\xff\xfe\xf0"], INTEGERS + FLOATS + TEXTS])
    share = dice.choice([0.1, 0.5, 0.9])
    save = {}
    for keys in key_families(content):
        if dice.random() < share:
            save |= dict.fromkeys(keys, dice.choice(pool))
    return save


def write(file, save):
    with sqlite3.connect(file) as store:
        store.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        for key, value in save.items():
            slot = "CAST(? AS TEXT)" if isinstance(value, bytes) else "?"
            store.execute(f"INSERT INTO prefs VALUES(?, {slot})", (key, value))
    store.close()
