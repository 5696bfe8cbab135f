"""korvu play --wav heard through a Fourier transform: a single A3 of a
chart sounds 220 Hz, the open C shape x32010 its five pitches C3 E3 G3 C4 E4,
each within a few cents, and notes not played stay quiet.

    play_wav_test.py KORVU

Exits 77, which CTest counts as skipped, with a line saying why, where
FluidSynth or its General MIDI sound font is not installed.
"""

import os
import subprocess
import sys
import tempfile
import unittest
import wave

import numpy

from wav_pitch_test import CENTS, SKIPPED, Spectrum, cents, frequency

KORVU = "korvu"


def played(scratch, name, *args):
    """The samples, both channels mixed, of korvu play ARGS --wav NAME."""
    path = os.path.join(scratch, name)
    done = subprocess.run([KORVU, "play", *args, "--wav", path], cwd=scratch,
                          stderr=subprocess.PIPE, text=True)
    if done.returncode == 2 and "no sound: install" in done.stderr:
        print(f"skipped: {done.stderr.strip()}")
        sys.exit(SKIPPED)
    if done.returncode != 0:
        raise RuntimeError(done.stderr)
    with wave.open(path) as w:
        rate = w.getframerate()
        frames = numpy.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
        channels = w.getnchannels()
    return rate, frames.reshape(-1, channels).mean(axis=1)


class Played(unittest.TestCase):
    def check_sounding(self, spectrum, pitches, quiet):
        top = spectrum.loudest()
        for p in pitches:
            with self.subTest(pitch=p):
                f, magnitude = spectrum.peak_near(frequency(p))
                self.assertLess(abs(cents(f, frequency(p))), CENTS,
                                f"{f:.2f} Hz for {frequency(p):.2f} Hz")
                self.assertGreater(magnitude, 0.05 * top, "the fundamental is heard")
        for p in quiet:
            with self.subTest(quiet=p):
                _, magnitude = spectrum.peak_near(frequency(p), window_cents=20)
                self.assertLess(magnitude, 0.02 * top, "a note not played stays quiet")

    def test_a_single_note_of_a_chart(self):
        # A D G C from A2: fret 12 holds an A on the A string alone, A3.
        a3 = 57
        self.assertAlmostEqual(frequency(a3), 220.0)
        spectrum = Spectrum(*played(self.scratch, "a3.wav", "print", "notes", "a", "--tuning",
                                    "A D G C", "--from", "12", "--to", "12", "--tempo", "20"))
        self.check_sounding(spectrum, [a3], quiet=[a3 - 1, a3 + 1, a3 + 5])

    def test_the_first_shape_of_c_sounds_x32010(self):
        # x32010 on E2 A2 D3 G3 B3 E4: C3 E3 G3 C4 E4.
        open_strings = [40, 45, 50, 55, 59, 64]
        pitches = [s + int(f) for s, f in zip(open_strings, "x32010") if f != "x"]
        self.assertEqual(pitches, [48, 52, 55, 60, 64])
        spectrum = Spectrum(*played(self.scratch, "c.wav", "shapes", "c", "--limit", "1",
                                    "--tempo", "60"))
        self.check_sounding(spectrum, pitches, quiet=[50, 53, 58])


if __name__ == "__main__":
    KORVU = sys.argv.pop(1)
    with tempfile.TemporaryDirectory() as directory:
        Played.scratch = directory
        # Rendered first, so that a machine without the synthesizer skips the
        # whole check instead of failing each test.
        played(directory, "probe.wav", "shapes", "c", "--limit", "1")
        unittest.main()
