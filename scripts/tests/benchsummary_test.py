#!/usr/bin/env python3
"""The benchmarks' summary names each row whose figure passes its goal, judging a growth row by its
instructions, and every form of goal the benchmarks print."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(HERE))
import benchsummary  # noqa: E402


class SummaryTest(unittest.TestCase):
    def test_rows_of_each_form(self):
        cases = [
            ("open 10000 elements: collection / plain = 2.31 (goal at most 2.0)",
             [("open 10000 elements: collection / plain", 2.31, 2.0)]),
            ("growth CAD open 10000 / 1000: time 13.1, instructions 9.8 (goal: 12 at most)",
             [("growth CAD open 10000 / 1000: time 13.1, instructions", 9.8, 12.0)]),
            ("first paint = 7.3 ms (goal: under 10 ms)", [("first paint", 7.3, 10.0)]),
            ("moves / plain moves = 1.9 (goal <= 2.0)", [("moves / plain moves", 1.9, 2.0)]),
            ("x 100000 / 10000 figures: 2.4 per doubling (goal: 2.0 at most); GrPicture / std::vector = 2.5 "
             "(goal: 3.0 at most)",
             [("x 100000 / 10000 figures", 2.4, 2.0), ("GrPicture / std::vector", 2.5, 3.0)]),
            ("a ratio without a goal = 3.1", []),
        ]
        for line, expected in cases:
            with self.subTest(line=line):
                self.assertEqual(benchsummary.rows(line), expected)

    def test_the_summary_names_only_the_misses(self):
        lines = ["a / b = 1.2 (goal: 1.5)", "c / d = 1.7 (goal: 1.5 at most)", "e / f = 0.9 (goal: 1.0)"]
        self.assertEqual(benchsummary.summary(lines), "bench summary: 1 rows missed their goal: c / d 1.7 (goal 1.5)")
        self.assertEqual(benchsummary.summary(lines[:1]), "bench summary: every row met its goal")


if __name__ == "__main__":
    unittest.main()
