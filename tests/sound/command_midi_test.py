"""The MIDI files korvu's commands write with --midi, read back by mido, an
independent reader: format, tempo and program, and the note numbers of a few
charts against the strings' pitches worked out here from the tunings' note
names and octaves.

Run by CTest with the path of the korvu binary in KORVU.
"""

import os
import re
import subprocess
import tempfile
import unittest

import mido

from midi_read_test import BASS, PITCH_CLASSES, STANDARD, box, fretted, midi_number, notes, timed

KORVU = os.environ.get("KORVU", "korvu")
BAR = 4 * 480


def korvu(*args, check=True):
    """The command's standard output, run in an empty directory (no KORVU.DAT)."""
    with tempfile.TemporaryDirectory() as scratch:
        done = subprocess.run([KORVU, *args], cwd=scratch, capture_output=True)
    if check and done.returncode != 0:
        raise AssertionError(f"korvu {' '.join(args)}: {done.stderr.decode()}")
    return done


def midi_of(*args):
    done = korvu(*args, "--midi")
    with tempfile.NamedTemporaryFile(suffix=".mid") as f:
        f.write(done.stdout)
        f.flush()
        return mido.MidiFile(f.name)


def tabs_of(*args):
    """The first word of each line: the tab of korvu shapes, the shapes of a progression."""
    lines = korvu(*args).stdout.decode().splitlines()
    return [line.split()[0] for line in lines]


def tab_cells(tab):
    """"x32010" or "x-10-12-12-12-10" as its cells."""
    return tab.split("-") if "-" in tab else list(tab)


def fretted_cells(tab, strings=STANDARD):
    return [p + int(f) for p, f in zip(strings, tab_cells(tab)) if f != "x"]


def bars(midi):
    """The pitches struck in each bar, in the order struck."""
    out = {}
    for pitch, start, _ in notes(midi):
        out.setdefault(start // BAR, []).append(pitch)
    return [out.get(i, []) for i in range(max(out) + 1)] if out else []


def programs(midi):
    return [m.program for m in midi.tracks[0] if m.type == "program_change"]


class Header(unittest.TestCase):
    def test_format_tempo_and_program_of_every_command(self):
        cases = [
            (("print", "key", "a", "minor-pentatonic", "--from", "5", "--to", "8"), 666667, 24),
            (("shapes", "c", "--limit", "2", "--tempo", "120"), 500000, 24),
            (("chords", "g", "major", "--tempo", "60"), 1000000, 24),
            (("progression", "g", "major", "1", "4", "5", "--tempo", "400"), 150000, 24),
            (("print", "key", "e", "minor", "--tuning", "bass", "--tempo", "4"), 15000000, 32),
            (("shapes", "e", "--tuning", "bass5", "--limit", "1"), 666667, 32),
        ]
        for args, tempo, program in cases:
            with self.subTest(args=args):
                midi = midi_of(*args)
                self.assertEqual(midi.type, 0)
                self.assertEqual(len(midi.tracks), 1)
                self.assertEqual([m.tempo for m in midi.tracks[0] if m.type == "set_tempo"],
                                 [tempo])
                self.assertEqual(programs(midi), [program])  # GM 25 and 33, from 0


class Charts(unittest.TestCase):
    def check_run(self, midi, pitches):
        self.assertEqual([n for n, _, _ in notes(midi)], pitches + pitches[-2::-1])

    def test_the_a_minor_pentatonic_box_up_and_down(self):
        pitches = box(PITCH_CLASSES["A"], [0, 3, 5, 7, 10], 5, 8)
        self.assertEqual(pitches[0], midi_number("A", 2))
        self.check_run(midi_of("print", "key", "a", "minor-pentatonic", "--from", "5", "--to", "8"),
                       pitches)

    def test_the_open_strings_and_the_frets_shown(self):
        # Frets 1 to 3 with the open row: fret 0 first on each string.
        pitches = box(PITCH_CLASSES["C"], [0, 2, 4, 5, 7, 9, 11], 0, 3)
        self.check_run(midi_of("print", "key", "c", "--to", "3"), pitches)

    def test_a_named_tuning_sounds_its_own_octaves(self):
        pitches = box(PITCH_CLASSES["E"], [0, 3, 5, 7, 10], 0, 5, BASS)
        self.assertEqual(pitches[0], midi_number("E", 1))
        self.check_run(midi_of("print", "key", "e", "minor-pentatonic", "--tuning", "bass",
                               "--to", "5"), pitches)
        drop_d = [midi_number("D", 2)] + STANDARD[1:]
        self.check_run(midi_of("print", "notes", "d", "--tuning", "drop-d", "--to", "2"),
                       [p + f for p in drop_d for f in range(0, 3) if (p + f) % 12 == 2])

    def test_a_capo_raises_every_string(self):
        capo = [p + 3 for p in STANDARD]
        pitches = [p + f for p in capo for f in range(0, 3) if (p + f) % 12 == PITCH_CLASSES["G"]]
        self.check_run(midi_of("print", "notes", "g", "--capo", "3", "--to", "2"), pitches)

    def test_the_left_hand_chart_sounds_as_the_right(self):
        self.assertEqual([n for n, _, _ in notes(midi_of("print", "notes", "e", "--left-hand",
                                                         "--to", "4"))],
                         [n for n, _, _ in notes(midi_of("print", "notes", "e", "--to", "4"))])


class Shapes(unittest.TestCase):
    def test_c_strummed_at_the_pitches_of_x32010(self):
        midi = midi_of("shapes", "c", "--limit", "1")
        self.assertEqual(bars(midi), [[48, 52, 55, 60, 64]])
        self.assertEqual(fretted("x32010"), [48, 52, 55, 60, 64])

    def test_each_shape_a_bar_the_lowest_string_first(self):
        tabs = tabs_of("shapes", "am", "--limit", "4")
        self.assertEqual(bars(midi_of("shapes", "am", "--limit", "4")),
                         [fretted_cells(t) for t in tabs])

    def test_a_capo_and_a_bass(self):
        tabs = tabs_of("shapes", "g", "--capo", "2", "--limit", "2")
        self.assertEqual(bars(midi_of("shapes", "g", "--capo", "2", "--limit", "2")),
                         [fretted_cells(t, [p + 2 for p in STANDARD]) for t in tabs])
        tabs = tabs_of("shapes", "e5", "--tuning", "bass", "--limit", "1")
        self.assertEqual(bars(midi_of("shapes", "e5", "--tuning", "bass", "--limit", "1")),
                         [fretted_cells(t, BASS) for t in tabs])


class KeysAndProgressions(unittest.TestCase):
    def test_the_chords_of_a_key_a_bar_each_triads_then_sevenths(self):
        played = bars(midi_of("chords", "c", "major"))
        self.assertEqual(len(played), 14)
        major = [0, 2, 4, 5, 7, 9, 11]
        for degree in range(7):
            for seventh, bar in ((False, played[degree]), (True, played[7 + degree])):
                steps = [degree, degree + 2, degree + 4] + ([degree + 6] if seventh else [])
                tones = {major[s % 7] for s in steps}
                with self.subTest(degree=degree + 1, seventh=seventh):
                    self.assertTrue({p % 12 for p in bar} <= tones, bar)
                    self.assertEqual(min(bar) % 12, major[degree], "the root lowest")

    def test_a_progression_strums_its_shapes(self):
        args = ("progression", "g", "major", "1", "4", "5", "1", "--to", "a")
        # The columns stand two blanks apart: number, numeral, symbol, notes, tab.
        tabs = [re.split(r"  +", line)[4] for line in korvu(*args).stdout.decode().splitlines()]
        played = bars(midi_of(*args))
        self.assertEqual(played, [fretted_cells(t) for t in tabs])
        for bar, root in zip(played, ["A", "D", "E", "A"]):
            self.assertEqual(min(bar) % 12, PITCH_CLASSES[root])

    def test_chords_between_two_bar_lines_share_their_bar(self):
        midi = midi_of("progression", "c", "major", "I IV | V | I")
        # A strum starts on its share of the bar; its other strings follow within it.
        struck = sorted({start for _, start, _ in notes(midi) if start % (BAR // 2) == 0})
        self.assertEqual(struck, [0, BAR // 2, BAR, 2 * BAR])
        ends = sorted({end for _, _, end in notes(midi)})
        self.assertEqual(ends, [BAR // 2, BAR, 2 * BAR, 3 * BAR], "each rings to the next")


class Refusals(unittest.TestCase):
    def test_one_line_status_2_nothing_written(self):
        cases = [
            ("print", "--midi", "--svg"),
            ("shapes", "c", "--midi", "--svg"),
            ("chords", "c", "--midi", "--tempo", "0"),
            ("progression", "c", "major", "I", "--midi", "--tempo", "401"),
            ("print", "--tempo", "90"),
            ("print", "--midi", "--tuning", "C B A# A G# G F# F", "--capo", "12", "--frets", "12"),
        ]
        for args in cases:
            with self.subTest(args=args):
                done = korvu(*args, check=False)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, b"")
                self.assertEqual(done.stderr.decode().count("\n"), 1, done.stderr)


if __name__ == "__main__":
    unittest.main()
