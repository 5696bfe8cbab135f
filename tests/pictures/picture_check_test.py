"""The picture checks: the fixtures through the browser, and the measures and
the table without it."""

import contextlib
import io
import os
import re
import stat
import tempfile
import time
import unittest
from unittest import mock

import picture_check
from picture_check import TOLERANCE, Row

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "fixtures")


class FixturesTest(unittest.TestCase):
    """The fixtures' table through the browser, once: one picture without a
    fault, then one with each fault the harness finds, a title cut off at the
    edge of the picture and at the edge of a chart on a page, a fret number
    against a dot, a page whose chart prints too small."""

    @classmethod
    def setUpClass(cls):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            cls.status = picture_check.main([os.path.join(FIXTURES, "fixtures.table")])
        cls.lines = out.getvalue().splitlines()

    def faults(self, picture):
        return [line for line in self.lines if line.startswith(picture + ": ")]

    def test_only_the_faulty_pictures_are_reported_and_the_command_fails(self):
        self.assertEqual(self.status, 1, self.lines)
        self.assertEqual(self.faults("good.svg"), [])
        self.assertEqual(self.lines[-1], "picture_check: 7 pictures, 6 with faults, 0 not checked")
        self.assertEqual(len(self.lines), 7, self.lines)

    def test_a_label_wider_than_its_circle(self):
        [fault] = self.faults("wide-label.svg")
        self.assertRegex(fault, r'label "Cmaj7" \([0-9.]+ x [0-9.]+\) over its circle of 16 '
                                r"at \(130, 70\)$")

    def assertCutAtBothEdges(self, fault, words, outside):
        found = re.search(r'text "(.*)" spans (-?[0-9.]+) to (-?[0-9.]+) across, .* outside '
                          r"(.*)$", fault)
        self.assertIsNotNone(found, fault)
        self.assertEqual(found.group(1), words)
        self.assertLess(float(found.group(2)), 0)
        self.assertGreater(float(found.group(3)), 240)
        self.assertEqual(found.group(4), outside)

    def test_a_title_cut_off_at_both_edges(self):
        [fault] = self.faults("cut-title.svg")
        self.assertCutAtBothEdges(fault, "Shapes of F#m7b5 (F# A C E), tuning E A D G B E",
                                  "the picture (0 to 240, 0 to 120)")

    def test_a_title_cut_off_at_its_charts_edge_on_a_page_wide_enough(self):
        [fault] = self.faults("cut-chart-title.svg")
        self.assertCutAtBothEdges(fault, "Key: Db Diminished Whole-Half, chord C#dim7 (C# E G Bb)",
                                  "its chart (0 to 240, 0 to 120)")

    def test_a_fret_number_against_a_dot_but_not_one_clear_of_it(self):
        [fault] = self.faults("fret-touch.svg")
        self.assertEqual(fault, 'fret-touch.svg: fret number "7" touches the note "G" at (70, 70)')

    def test_a_page_whose_smallest_text_prints_under_six_points(self):
        [fault] = self.faults("small-type.svg")
        self.assertRegex(fault, r'text "frets" prints at 2\.[0-9] pt, under the 6 pt that reads '
                                r"on paper$")

    def test_a_page_the_browser_prints_on_two(self):
        [fault] = self.faults("two-pages.svg")
        self.assertRegex(fault, r"the browser prints 2 pages of [0-9.]+ x [0-9.]+ pt, "
                                r"not one of 595.3 x 841.9 pt$")


def note(circle, label, r):
    return {"box": circle, "labelBox": label, "label": "G#", "at": [0, 0], "r": r}


def text(box, size=12, fret=False, words="7"):
    return {"words": words, "box": box, "frames": [], "size": size, "fret": fret}


class MeasuresTest(unittest.TestCase):
    def test_a_fret_number_keeps_its_clearance_from_every_note(self):
        dot = note([20, 0, 36, 16], [22, 2, 34, 14], 8)
        near = 20 - picture_check.CLEARANCE
        self.assertEqual(picture_check.fret_faults([text([0, 2, near - 0.1, 14], fret=True)],
                                                   [dot]), [])
        self.assertEqual(len(picture_check.fret_faults([text([0, 2, near + 0.1, 14], fret=True)],
                                                       [dot])), 1)
        # Only fret numbers: a title may stand over a dot's row.
        self.assertEqual(picture_check.fret_faults([text([0, 2, 30, 14])], [dot]), [])

    def test_the_smallest_text_of_a_page_at_six_points(self):
        at_six = 6 / picture_check.POINTS_PER_PIXEL
        self.assertEqual(picture_check.size_faults([text([0, 0, 1, 1], at_six)]), [])
        [fault] = picture_check.size_faults([text([0, 0, 1, 1], 20, words="big"),
                                             text([0, 0, 1, 1], at_six - 0.4, words="small")])
        self.assertIn('text "small" prints at 5.7 pt', fault)

    def test_a_page_is_a_picture_sized_in_absolute_units(self):
        for width, page in (("210mm", True), ("8.5in", True), ("480", False), ("480px", False)):
            with self.subTest(width=width):
                svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="10">'
                self.assertEqual(picture_check.is_page(svg), page)

    def test_a_box_may_stand_over_by_less_than_the_tolerance(self):
        circle = [0, 0, 16, 16]
        within = TOLERANCE - 0.1
        over = TOLERANCE + 0.1
        fits = note(circle, [-within, 2, 16 + within, 14], 8)
        self.assertEqual(picture_check.label_faults([fits]), [])
        for label in ([-over, 2, 10, 14], [2, 2, 16 + over, 14], [2, -over, 10, 14],
                      [2, 2, 10, 16 + over]):
            with self.subTest(label=label):
                self.assertEqual(len(picture_check.label_faults([note(circle, label, 8)])), 1)

    def test_a_label_is_measured_in_its_pictures_units(self):
        # A circle of radius 8 drawn at twice its size on the page.
        [fault] = picture_check.label_faults([note([0, 0, 32, 32], [-4, 4, 36, 26], 8)])
        self.assertIn('label "G#" (20 x 11) over its circle of 16', fault)

    def test_a_text_must_be_inside_every_picture_it_stands_in(self):
        chart = {"picture": [100, 100, 200, 200], "own": [0, 0, 480, 290],
                 "box": [-5, 10, 300, 30]}
        page = {"picture": [0, 0, 800, 1100], "own": [0, 0, 2100, 2970], "box": [0, 0, 1, 1]}
        text = {"words": "Shapes of F#m7b5", "box": [90, 110, 190, 120], "frames": [chart, page]}
        [fault] = picture_check.text_faults([text])
        self.assertIn("spans -5 to 300 across, 10 to 30 down, "
                      "outside its chart (0 to 480, 0 to 290)", fault)
        text["box"] = [110, 110, 190, 120]
        self.assertEqual(picture_check.text_faults([text]), [])
        text["frames"] = [{**chart, "picture": [0, 0, 2000, 2000]}, page]
        text["box"] = [10, 10, 900, 20]
        [fault] = picture_check.text_faults([text])
        self.assertIn("outside the picture (0 to 2100, 0 to 2970)", fault)

    def test_lengths_in_points(self):
        cases = [("480", 360), ("480px", 360), ("210mm", 595.276), ("21cm", 595.276),
                 ("8.5in", 612), ("72pt", 72), ("12pc", 144), (" 100 ", 75)]
        for length, expected in cases:
            with self.subTest(length=length):
                self.assertAlmostEqual(picture_check.points(length), expected, places=2)
        for length in ("100%", "auto", "2em", ""):
            with self.subTest(length=length), self.assertRaises(picture_check.PictureError):
                picture_check.points(length)

    def test_the_size_comes_from_the_root_element(self):
        svg = ('<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="210mm"\n'
               ' height="297mm" viewBox="0 0 2100 2970"><svg width="480" height="290"/></svg>')
        self.assertEqual([round(n, 1) for n in picture_check.own_size(svg)], [595.3, 841.9])
        with self.assertRaises(picture_check.PictureError):
            picture_check.own_size('<svg viewBox="0 0 10 10"/>')


class TableTest(unittest.TestCase):
    def test_a_row_is_a_file_beside_the_table_or_a_command_quoted_as_in_a_shell(self):
        row = Row("picture fixtures/good.svg\n", HERE)
        self.assertEqual((row.printed, row.file, row.name),
                         (False, os.path.join(HERE, "fixtures/good.svg"), "fixtures/good.svg"))
        row = Row('printed sheet "key a minor --from 5" --quiz', HERE)
        self.assertEqual((row.printed, row.file, row.words),
                         (True, None, ["sheet", "key a minor --from 5", "--quiz"]))
        self.assertEqual(row.name, "korvu sheet 'key a minor --from 5' --quiz")
        for line in ("picture", "shown shapes c --svg", "shapes c --svg"):
            with self.subTest(line=line), self.assertRaises(ValueError):
                Row(line, HERE)

    def stand_in(self, scratch, body):
        """A program in place of korvu, written as a shell script."""
        korvu = os.path.join(scratch, "korvu")
        with open(korvu, "w", encoding="utf-8") as f:
            f.write("#!/bin/sh\n" + body)
        os.chmod(korvu, stat.S_IRWXU)
        work = os.path.join(scratch, "work")
        os.mkdir(work)
        return korvu, work

    def test_a_command_gets_its_words_in_an_empty_directory(self):
        with tempfile.TemporaryDirectory() as scratch:
            korvu, work = self.stand_in(scratch, 'ls -A\nprintf "[%s]" "$@"\n')
            row = Row('picture sheet "key a minor --from 5" --quiz', HERE)
            self.assertEqual(row.svg(korvu, work), "[sheet][key a minor --from 5][--quiz]")

    def test_a_command_that_fails_is_reported_with_its_message(self):
        with tempfile.TemporaryDirectory() as scratch:
            korvu, work = self.stand_in(scratch, 'echo "korvu shapes: no root h" >&2\nexit 2\n')
            with self.assertRaisesRegex(picture_check.PictureError,
                                        r"^korvu failed with status 2: korvu shapes: no root h$"):
                Row("picture shapes h --svg", HERE).svg(korvu, work)

    def test_a_command_that_hangs_is_ended_with_what_it_started(self):
        with tempfile.TemporaryDirectory() as scratch:
            # The child lets go of the output, so only ending the group ends it.
            hangs = "sleep 60 >/dev/null 2>&1 &\necho $! > ../sleeper\nwait\n"
            korvu, work = self.stand_in(scratch, hangs)
            with mock.patch.object(picture_check, "TIMEOUT_SECONDS", 1):
                with self.assertRaisesRegex(picture_check.PictureError,
                                            r"^korvu took more than 1 s$"):
                    Row("picture shapes c --svg", HERE).svg(korvu, work)
            with open(os.path.join(scratch, "sleeper"), encoding="utf-8") as f:
                sleeper = f.read().strip()
            for _ in range(100):  # a killed process may take a moment to go
                if running(sleeper) in (None, "Z"):
                    break
                time.sleep(0.02)
            self.assertIn(running(sleeper), (None, "Z"), "the program's own child still runs")


def running(pid):
    """The state letter of a process, or None when there is none."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except FileNotFoundError:
        return None


if __name__ == "__main__":
    unittest.main()
