"""An independent account of what the player is owed, held against the save and the game's reports."""

import json
import re
from collections import Counter

from game import Fault

GOLD_BUTTON = re.compile(r"^tap .*(goldButton|goldUnlockButton|roleGoldButton)(#\d+)?$", re.IGNORECASE)
OWNED_AT = {"MusicUnlock_": 1, "RoleUnlock_": 1, "VehicleUnlock_": 1, "CatsUnlockType_": 1, "FurnitureTypeUnLock_": 2}

# Every reward uses up a voucher, which the player first has to earn.
VOUCHER_FOR_GOLD = {
    "Victory": "result",
    "VictoryReward": "result",
    "Challenge": "challenge",
    "LoginFree": "calendar",
    "Rate": "rating",
    "Ad": "AdCoin",
    "Package": "AdPackage",
    "ticket": "card",
    "LuckySpin": "wheel gold",
}
VOUCHER_FOR_EVENT = {"Ads_Return": "video", "LuckySpin_Roll": "AdLuckySpin", "Flop_Click": "AdFlop"}
EARNED_BY_EVENT = {"Level_Victory": "result", "DailyChallenge_End": "challenge"}


def read_catalogue(content):
    """The gold price of every song, cat and board, 0 if it has none, by the key that says it is owned."""

    def read(name):
        return json.loads((content / name).read_text())

    songs = read("tables/datatable_level.json").values()
    prices = {"MusicUnlock_" + song["musicPath"]: song["gold"] for song in songs if not song["disable"]}
    for prefix, name in (("RoleUnlock_", "lists/cats.json"), ("VehicleUnlock_", "lists/boards.json")):
        prices.update({prefix + item["Name"]: item.get("GoldNumber", 0) for item in read(name)})
    return prices


def possessions(saved):
    return {key for key, value in saved.items() if OWNED_AT.get(key[: key.find("_") + 1]) == value}


def owes_a_draw(saved):
    return "GoLuckyDrawUnpaidBox_" in saved


def require(holds, complaint):
    if not holds:
        raise Fault(complaint)


class Ledger:
    def __init__(self, catalogue, tally):
        self.catalogue, self.tally = catalogue, tally
        self.saved = None
        self.owned = set()
        self.vouchers = Counter(rating=1)
        self.days_seen = set()

    def missing(self):
        return sorted(self.catalogue.keys() - self.owned)

    def audit(self, command, events, saved):
        """Checks one command. Its events are None if the game was killed during it."""
        if self.saved is None:
            self.saved, self.owned = saved, possessions(saved)
        balance = self.saved.get("PlayerGold", 0)
        self.issue_daily_vouchers(saved)
        if events is None:
            # The video that paid for it may have gone unreported.
            self.vouchers["AdLuckySpin"] += owes_a_draw(saved)
            self.vouchers["calendar"] = 0
        else:
            self.follow_rewards(events)
            balance = self.follow_balance(balance, events)
            gold = saved.get("PlayerGold", 0)
            require(gold == balance, f"the save has {gold} gold, not {balance}")
        if saved is not self.saved:
            self.check_whole(command, self.saved, saved)
        self.saved = saved

    def issue_daily_vouchers(self, saved):
        """The calendar and the wheel stamp the day that they give for, and no day may come up twice."""
        for voucher, key in (("calendar", "LoginReward_"), ("AdLuckySpin", "GoLuckyDrawTime_")):
            day = (key, *saved.get(key, "").split("_")[:3])
            if key in saved and day not in self.days_seen:
                self.days_seen.add(day)
                self.vouchers[voucher] = 1 + (voucher == "AdLuckySpin" and owes_a_draw(saved))

    def follow_rewards(self, events):
        due = []
        for event in events:
            name, params = event["name"], dict(event["params"])
            if event["service"] == "ads" and name == "show" and params["format"] == "REWARDED":
                self.vouchers["video"] = 1
            if event["service"] != "analytics":
                continue
            if name in EARNED_BY_EVENT:
                self.vouchers[EARNED_BY_EVENT[name]] = 1
            elif name == "Flop_Page_Open" and params["Num"] == 0:
                self.vouchers["AdFlop"] = 1
            elif name == "Ads_Return":
                self.vouchers[params["AdsType"]] += 1
                self.tally["videos"][params["AdsType"]] += 1
            elif name == "Coins_Get":
                due.append(VOUCHER_FOR_GOLD[params["CType"]])
                self.tally["gold from"][params["CType"]] += 1
            if name in VOUCHER_FOR_EVENT:
                due.append(VOUCHER_FOR_EVENT[name])
        # The wheel and the cards report their gold before the draw that won it, which pays once at most.
        self.vouchers["wheel gold"], self.vouchers["card"] = due.count("AdLuckySpin"), due.count("AdFlop")
        for voucher in due:
            require(self.vouchers[voucher] > 0, f"a reward was paid twice, or unearned: {voucher}")
            self.vouchers[voucher] -= 1

    def follow_balance(self, balance, events):
        for event in events:
            sign = {"Coins_Get": 1, "Coins_Use": -1}.get(event["name"])
            if sign and event["service"] == "analytics":
                balance += sign * dict(event["params"])["CoinNum"]
                require(balance >= 0, f"the balance fell to {balance}")
        return balance

    def check_whole(self, command, before, after):
        """Whatever was given up between two saves must have bought something, and the other way round."""

        def rise(key):
            return after.get(key, 0) - before.get(key, 0)

        owned = possessions(after)
        gained, gold = owned - self.owned, rise("PlayerGold")
        require(min(after.get("PlayerGold", 0), after.get("PlayerDiamond", 0)) >= 0, "a balance is negative")
        require(self.owned <= owned, f"the player lost {sorted(self.owned - owned)}")
        self.owned = owned

        if gold < 0:
            self.tally["purchases"][min(gained, default="").split("_")[0]] += 1
            prices = [self.catalogue.get(key, -gold) for key in gained]
            require(-gold in prices, f"{-gold} gold bought {sorted(gained) or 'nothing'}")
        require(gold < 0 or not gained or not GOLD_BUTTON.match(command), f"{sorted(gained)} was not paid for")
        if before.get("LoginReward_") != after.get("LoginReward_") or rise("GoldAdNumber_") > 0:
            require(gold > 0, "a reward is marked as claimed, but its gold is missing")
        if (rise("GoLuckyDrawNumber") < 0 or owes_a_draw(before)) and not owes_a_draw(after):
            require(gold > 0 or gained, "a draw of the wheel is spent, but its prize is neither paid nor owed")
