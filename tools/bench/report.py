"""Prints the figures as they come, and remembers which missed their limits."""

import math

DRAW_MEDIAN_MS, DRAW_99_MS, LOGIC_99_MS = 10, 16, 0.3


def percentile(frames, field, share):
    return sorted(frame[field] for frame in frames)[math.ceil(share * len(frames)) - 1]


class Report:
    def __init__(self):
        self.misses = 0

    def heading(self, title, method):
        print(f"\n{title}\n{method}\n", flush=True)

    def judged(self, value, limit, digits):
        missed = limit is not None and value > limit
        self.misses += missed
        return f"{value:.{digits}f}{'!' if missed else ' '}"

    def figure(self, name, value, unit="", limit=None, digits=0):
        bound = "" if limit is None else f"at most {limit}"
        print(f"  {name:<52}{self.judged(value, limit, digits):>9}{unit:<4}{bound}".rstrip(), flush=True)

    def row(self, name, cells):
        print(f"  {name:<28}" + "".join(f"{cell:>9}" for cell in cells), flush=True)

    def frames_heading(self, title, method):
        self.heading(title, method)
        self.row("ms", ["", "draw ", "", "", "logic ", "", "draw CPU ", "", " logic CPU"])
        self.row("", [f"{cell} " for cell in "frames p50 p99 max p50 p99 p50 p99 p99".split()])
        self.row("at most", [f"{cell} " for cell in ("", DRAW_MEDIAN_MS, DRAW_99_MS, "", "", LOGIC_99_MS)])

    def frames(self, name, frames, logic_limit=LOGIC_99_MS):
        columns = [("drawMs", 0.5, DRAW_MEDIAN_MS, 1), ("drawMs", 0.99, DRAW_99_MS, 1), ("drawMs", 1, None, 1),
                   ("logicMs", 0.5, None, 3), ("logicMs", 0.99, logic_limit, 3),
                   ("drawCpuMs", 0.5, None, 1), ("drawCpuMs", 0.99, None, 1), ("logicCpuMs", 0.99, None, 3)]
        self.percentiles(name, frames, columns)

    def percentiles(self, name, frames, columns):
        """Each column is a field of the frames, a share of them, a limit or None, and the digits to show."""
        cells = [self.judged(percentile(frames, field, share), limit, digits) for field, share, limit, digits in columns]
        self.row(name, [f"{len(frames)} ", *cells])
