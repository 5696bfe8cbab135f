"""The MIDI files of the sound room read back by mido, an independent reader:
the header, the tempo, the program and the notes, against pitches worked out
here from the strings' note names and octaves.

Run by CTest with the path of sound_sample in KORVU_SOUND_SAMPLE.
"""

import os
import subprocess
import tempfile
import unittest

import mido

SAMPLE = os.environ.get("KORVU_SOUND_SAMPLE", "sound_sample")

PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi_number(name, octave):
    """Scientific pitch to MIDI's number: C4 is 60, A4 69."""
    pitch = PITCH_CLASSES[name[0]] + name[1:].count("#") - name[1:].count("b")
    return 12 * (octave + 1) + pitch


STANDARD = [midi_number(n, o) for n, o in
            [("E", 2), ("A", 2), ("D", 3), ("G", 3), ("B", 3), ("E", 4)]]
BASS = [midi_number(n, o) for n, o in [("E", 1), ("A", 1), ("D", 2), ("G", 2)]]


def fretted(tab, strings=STANDARD):
    """The pitches of a tab such as "x32010", muted strings left out, lowest first."""
    return [open_pitch + int(fret) for open_pitch, fret in zip(strings, tab) if fret != "x"]


def box(tonic, steps, low, high, strings=STANDARD):
    """A scale's notes within frets low to high, string by string, lowest first."""
    classes = {(tonic + step) % 12 for step in steps}
    return [s + f for s in strings for f in range(low, high + 1) if (s + f) % 12 in classes]


def written(kind, tempo, program, *groups):
    """The file sound_sample writes for the pitches; chords apart by "|"."""
    words = []
    for group in groups:
        if words:
            words.append("|")
        words += [str(p) for p in group]
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "sample.mid")
        subprocess.run([SAMPLE, path, kind, str(tempo), str(program)] + words, check=True)
        return mido.MidiFile(path)


def timed(midi):
    """The channel messages with their absolute tick."""
    tick = 0
    out = []
    for message in midi.tracks[0]:
        tick += message.time
        out.append((tick, message))
    return out


def notes(midi):
    """(pitch, start, end) of every note, in the order struck."""
    sounding = {}
    found = []
    for tick, message in timed(midi):
        if message.type == "note_on" and message.velocity > 0:
            sounding.setdefault(message.note, []).append(len(found))
            found.append([message.note, tick, None])
        elif message.type == "note_off" or message.type == "note_on":
            found[sounding[message.note].pop(0)][2] = tick
    return [tuple(n) for n in found]


class FileHeader(unittest.TestCase):
    def test_one_track_in_ticks_of_a_beat_with_tempo_metre_and_program(self):
        midi = written("run", 90, 25, STANDARD)
        self.assertEqual(midi.type, 0)
        self.assertEqual(len(midi.tracks), 1)
        beat = midi.ticks_per_beat
        self.assertEqual(beat % 24, 0, "eighths, triplets and sixteenths fall on a tick")
        meta = {m.type: m for m in midi.tracks[0] if m.is_meta}
        self.assertEqual(meta["set_tempo"].tempo, 666667)  # 60,000,000 us / 90, rounded
        self.assertAlmostEqual(mido.tempo2bpm(meta["set_tempo"].tempo), 90, places=3)
        self.assertEqual((meta["time_signature"].numerator, meta["time_signature"].denominator), (4, 4))
        programs = [m for m in midi.tracks[0] if m.type == "program_change"]
        self.assertEqual([(m.channel, m.program) for m in programs], [(0, 24)])  # GM 25
        self.assertEqual(midi.tracks[0][-1].type, "end_of_track")
        last_end = max(end for _, _, end in notes(midi))
        self.assertEqual(timed(midi)[-1][0], last_end)

    def test_tempo_and_program_as_given(self):
        cases = [(120, 25, 500000, 24), (60, 33, 1000000, 32), (7, 25, 8571429, 24),
                 (400, 33, 150000, 32)]
        for bpm, program, tempo, byte in cases:
            with self.subTest(bpm=bpm, program=program):
                midi = written("run", bpm, program, BASS)
                tempi = [m.tempo for m in midi.tracks[0] if m.type == "set_tempo"]
                self.assertEqual(tempi, [tempo])
                self.assertEqual([m.program for m in midi.tracks[0]
                                  if m.type == "program_change"], [byte])


class UpAndDown(unittest.TestCase):
    def check_run(self, pitches):
        midi = written("run", 90, 25, pitches)
        eighth = midi.ticks_per_beat // 2
        order = pitches + pitches[-2::-1]
        self.assertEqual([n for n, _, _ in notes(midi)], order)
        self.assertEqual([(s, e) for _, s, e in notes(midi)],
                         [(i * eighth, (i + 1) * eighth) for i in range(len(order))])
        # Where one note stops and the next starts, the stop comes first.
        messages = timed(midi)
        for (tick, m), (next_tick, following) in zip(messages, messages[1:]):
            if tick == next_tick and m.type == "note_on" and following.type == "note_off":
                self.fail(f"a note struck before another stops at tick {tick}")

    def test_the_open_strings_of_standard_tuning(self):
        self.assertEqual(STANDARD, [40, 45, 50, 55, 59, 64])
        self.check_run(STANDARD)

    def test_a_minor_pentatonic_from_fret_5_to_8(self):
        pitches = box(PITCH_CLASSES["A"], [0, 3, 5, 7, 10], 5, 8)
        self.assertEqual(pitches[:2], [midi_number("A", 2), midi_number("C", 3)])
        self.assertEqual(pitches[-1], midi_number("C", 5))
        self.check_run(pitches)

    def test_a_major_scale_on_the_bass(self):
        self.check_run(box(PITCH_CLASSES["A"], [0, 2, 4, 5, 7, 9, 11], 2, 6, BASS))

    def test_one_note_is_played_once(self):
        self.check_run([midi_number("A", 3)])


class Strums(unittest.TestCase):
    def check_bars(self, midi, chords):
        beat = midi.ticks_per_beat
        bar = 4 * beat
        played = notes(midi)
        for index, chord in enumerate(chords):
            with self.subTest(bar=index + 1):
                in_bar = [n for n in played if index * bar <= n[1] < (index + 1) * bar]
                self.assertEqual([p for p, _, _ in in_bar], chord, "the lowest string first")
                starts = [s for _, s, _ in in_bar]
                self.assertEqual(starts[0], index * bar)
                self.assertTrue(all(a < b for a, b in zip(starts, starts[1:])),
                                f"each string after the one below it: {starts}")
                self.assertLess(starts[-1], index * bar + beat // 2, "a strum, not an arpeggio")
                self.assertEqual({e for _, _, e in in_bar}, {(index + 1) * bar},
                                 "every string rings to the end of the bar")
        self.assertEqual(len(played), sum(len(c) for c in chords))

    def test_c_major_in_the_first_position(self):
        chord = fretted("x32010")
        self.assertEqual(chord, [48, 52, 55, 60, 64])
        self.check_bars(written("chords", 90, 25, chord), [chord])

    def test_a_progression_one_bar_a_chord(self):
        chords = [fretted(tab) for tab in ["320003", "x32010", "xx0232", "320003"]]
        self.check_bars(written("chords", 120, 25, *chords), chords)

    def test_a_bass_line_of_roots_and_fifths(self):
        chords = [fretted(tab, BASS) for tab in ["35xx", "x02x"]]
        midi = written("chords", 100, 33, *chords)
        self.check_bars(midi, chords)


if __name__ == "__main__":
    unittest.main()
