"""Ways of damaging bytes and JSON values. Each gives the damaged thing and a few words on what was done."""
import json

INTEGERS = [-2**31, -2**31 + 1, -1000, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 9999, 10**6, 10**7, 10**9, 2**31 - 1]
FLOATS = [-1e38, -1e5, -1000.0, -1.0, -0.9, -1e-30, 0.0, 1e-30, 0.001, 0.5, 3.0, 90.0, 1000.0, 9e4, 1e10, 1e38]
TEXTS = ["", "0", "1", "-1", "99", "null", "Nothing", "Start", "Finish", "JumpMax", "../../etc/passwd", "_", "5_5_5_5_5",
         "1_1_1", "9999_12_31_23_59_59", "2027_3_1", "2027_2_30", "2147483647_1_1", "9999/12/31", "{} {0} {9} %s%n {",
         "\0", "\n\n", "猫🐈", "W" * 3000, "SunbeamNap", "TangoDelGato", "Boards/1", "Cats/1", "Sounds/click.wav"]


def damage_bytes(dice, data):
    # Headers matter most, so half the damage falls near the start.
    at = dice.randrange(min(len(data), dice.choice([200, len(data)])) + 1)
    kind = dice.choice(["cut", "emptied", "zeroed", "filled", "scrambled", "peppered"])
    if kind in ("cut", "emptied"):
        return data[:at if kind == "cut" else 0], f"{kind} at {at}"
    damaged = bytearray(data)
    if kind == "peppered":
        for _ in range(40 if data else 0):
            damaged[dice.randrange(len(data))] = dice.randrange(256)
    else:
        size = dice.choice([1, 4, 64])
        damaged[at:at + size] = {"zeroed": bytes(size), "filled": b"\xff" * size}.get(kind) or dice.randbytes(size)
    return bytes(damaged), f"{kind} at {at}"


def places(value, kind=""):
    """Every (kind, container, key) in a JSON value. The same field of different rows is of one kind."""
    if isinstance(value, (dict, list)):
        for key in list(value) if isinstance(value, dict) else range(len(value)):
            inner = kind + "/" + ("*" if str(key).isdigit() else key)
            yield inner, value, key
            yield from places(value[key], inner)


def replacement(dice, old, peers):
    """Mostly of the same type, since anything else is refused before the game sees it."""
    if dice.random() < 0.1:
        return dice.choice([None, True, [], {}, "text", 1.5])
    if dice.random() < 0.2:
        return dice.choice(peers)
    if isinstance(old, bool):
        return not old
    if isinstance(old, (int, float)):
        return dice.choice(INTEGERS if isinstance(old, int) and dice.random() < 0.7 else FLOATS)
    if isinstance(old, str):
        return dice.choice(TEXTS)
    return dice.choice([[], old[:1], old[1:], old * 20]) if isinstance(old, list) else {}


def damage_json(dice, data):
    if dice.random() < 0.05:
        return damage_bytes(dice, data)
    document = [json.loads(data)]
    kinds = {}
    for kind, container, key in places(document):
        kinds.setdefault(kind, []).append((container, key))
    kind = dice.choice(list(kinds))
    peers = [container[key] for container, key in kinds[kind]]
    chosen = dice.choice([kinds[kind], kinds[kind][:1], kinds[kind][-1:], [dice.choice(kinds[kind])],
                          [place for place in kinds[kind] if dice.random() < 0.3]])
    value = replacement(dice, peers[0], peers)
    is_removed = kind != "/*" and dice.random() < 0.15
    for container, key in reversed(chosen):
        if is_removed:
            del container[key]
        else:
            container[key] = value
    change = "removed" if is_removed else "set to " + json.dumps(value)[:40]
    return json.dumps(document[0]).encode(), f"{len(chosen)} of {len(peers)} {kind[2:]} {change}"
