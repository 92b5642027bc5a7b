#!/usr/bin/env python3
"""Reads what the benchmarks printed and prints one line naming the rows that missed their goal.

A row is a printed figure followed by its goal in parentheses, "= 1.82 (goal: 1.5 at most)",
"time 10.2, instructions 9.8 (goal: 12 at most)" or "7.3 ms (goal: under 10 ms)": every goal is an
upper bound, and the figure judged is the last number before it (a growth row's instructions
when it prints them, which do not swing with the machine's load as its time does).
"""

import re
import sys

GOAL = re.compile(r"\(goal[^0-9)]*([0-9]+(?:\.[0-9]+)?)[^)]*\)")
NUMBER = re.compile(r"-?[0-9]+(?:\.[0-9]+)?")


def rows(line):
    """Each (name, figure, goal) of the line: the name is the text before the figure."""
    found = []
    start = 0
    for goal in GOAL.finditer(line):
        before = line[start:goal.start()]
        figures = list(NUMBER.finditer(before))
        if figures:
            figure = figures[-1]
            name = before[:figure.start()].strip(" =:;,")
            found.append((name, float(figure.group()), float(goal.group(1))))
        start = goal.end()
    return found


def summary(lines):
    missed = []
    for line in lines:
        for name, figure, goal in rows(line.strip()):
            if figure > goal:
                missed.append(f"{name} {figure:g} (goal {goal:g})")
    if not missed:
        return "bench summary: every row met its goal"
    return f"bench summary: {len(missed)} rows missed their goal: " + "; ".join(missed)


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
        print(summary(log))


if __name__ == "__main__":
    main()
