"""Follows a match by its saves alone, and knows what each of them may change."""

import json

SEATS = range(6)
STAKE = 1000
NO_CARD = 1 << 63
"""Every other bit of a mask is a card."""


class Entry:
    """One completed save."""

    def __init__(self, values):
        self.chips = [int(values.get(f"16___{seat}", "100000").partition("_")[0]) for seat in SEATS]
        self.can_continue = values.get("17") == "1"
        self.results = sum(int(values.get(counter, 0)) for counter in ("5", "6", "8"))
        self.state = json.loads(values["18"])["state"] if "18" in values else None

    def __eq__(self, other):
        return vars(self) == vars(other)

    def __str__(self):
        return str(vars(self))

    def _of_seats(self, name):
        return [int(self.state[f"player_{seat}_{name}"]) for seat in SEATS]

    def _cards(self, *names):
        return [sum(masks) % NO_CARD for masks in zip(*map(self._of_seats, names))]

    def held(self):
        return self._cards("collection")

    def dealt(self):
        """The hands as they were dealt, which tell one deal from another."""
        return self.state and self._cards("collection", "played_card_collection", "thieped_card_collection",
                                          "trung_card", "xo_card")

    def points(self):
        return self._of_seats("points")

    def is_over(self):
        """True too before the first deal."""
        return not self.state or all(self._of_seats("ranking"))

    def awaits_last_move(self):
        still_in = [hand for hand, ranking in zip(self.held(), self._of_seats("ranking")) if not ranking]
        return self.state["round"] == "6" and sum(map(bool, still_in)) == 1


class Ledger:
    """It may miss saves, but must see each deal's last one."""

    def __init__(self, save):
        self._save = save
        self.last = Entry(save.values())
        self.deals_paid = 0

    def read(self):
        """Checks the newest save against the one before it, and gives it."""
        before, self.last = self.last, Entry(self._save.values())
        if self.last != before and (fault := self._fault(before, self.last)):
            raise AssertionError(f"{fault}\nBefore: {before}\nAfter: {self.last}")
        return self.last

    def _fault(self, before, after):
        same_deal = after.dealt() == before.dealt()
        if same_deal and before.is_over():
            # The next deal is saved only once its cards have landed, and may have brought new computer players.
            kept = (after.chips[0], after.results, after.state) == (before.chips[0], before.results, before.state)
            return None if kept and not after.can_continue else "Something changed after the deal was paid"
        if same_deal and any(now & ~earlier for now, earlier in zip(after.held(), before.held())):
            return "A saved move was taken back"
        if not same_deal and not before.is_over():
            return "An unfinished deal was lost"
        if after.can_continue == after.is_over():
            return "The offer to continue does not fit the deal"

        self.deals_paid += after.is_over()
        # The player may be out, and counted, before the deal ends.
        if not self.deals_paid <= after.results <= self.deals_paid + after.can_continue:
            return f"{after.results} results are counted after {self.deals_paid} deals"

        due = after.points() if after.is_over() else [0 for _ in SEATS]
        for seat in SEATS if same_deal else [0]:
            if after.chips[seat] != before.chips[seat] + due[seat] * STAKE:
                return f"Seat {seat} was due {due[seat] * STAKE} chips"
        return None
