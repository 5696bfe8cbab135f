"""The synthesizer's WAV files heard through a Fourier transform: a single A3
sounds 220 Hz, a C major chord C4 E4 G4, each within a few cents, and notes
not played stay quiet.

    wav_pitch_test.py SOUND_SAMPLE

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

SKIPPED = 77
SAMPLE = "sound_sample"
# How far from equal temperament a fundamental may lie: the sound font's nylon
# guitar sounds some 3 cents flat.
CENTS = 5
A4 = 440.0


def frequency(midi_number):
    return A4 * 2 ** ((midi_number - 69) / 12)


def cents(f, reference):
    return 1200 * numpy.log2(f / reference)


def rendered(scratch, name, pitches):
    """The samples, both channels mixed, of the pitches strummed for a bar at 60 BPM."""
    path = os.path.join(scratch, name)
    done = subprocess.run([SAMPLE, path, "chords", "60", "25"] + [str(p) for p in pitches],
                          stderr=subprocess.PIPE, text=True)
    if done.returncode == SKIPPED:
        print(f"skipped: {done.stderr.strip()}")
        sys.exit(SKIPPED)
    if done.returncode != 0:
        raise RuntimeError(done.stderr)
    with wave.open(path) as w:
        rate = w.getframerate()
        width = w.getsampwidth()
        frames = numpy.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
        channels = w.getnchannels()
    assert width == 2, "16-bit samples"
    return rate, frames.reshape(-1, channels).mean(axis=1)


class Spectrum:
    """The magnitudes of a stretch of the sound, Hann-windowed, padded for fine bins."""

    def __init__(self, rate, samples, start=0.3, length=2.0):
        part = samples[int(start * rate):int((start + length) * rate)]
        padded = 8 * len(part)
        self.magnitude = numpy.abs(numpy.fft.rfft(part * numpy.hanning(len(part)), padded))
        self.bin = rate / padded

    def peak_near(self, f, window_cents=50):
        """The strongest frequency within window_cents of f, and its magnitude."""
        low = int(f * 2 ** (-window_cents / 1200) / self.bin)
        high = int(f * 2 ** (window_cents / 1200) / self.bin) + 1
        i = low + int(numpy.argmax(self.magnitude[low:high]))
        a, b, c = self.magnitude[i - 1:i + 2]
        offset = 0.5 * (a - c) / (a - 2 * b + c)  # the parabola through the top three bins
        return (i + offset) * self.bin, b

    def loudest(self):
        return float(self.magnitude.max())


class Pitches(unittest.TestCase):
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

    def test_a_single_a3_sounds_220_hz(self):
        a3 = 57
        self.assertAlmostEqual(frequency(a3), 220.0)
        self.check_sounding(Spectrum(*rendered(self.scratch, "a3.wav", [a3])), [a3],
                            quiet=[a3 - 1, a3 + 1, a3 + 5])

    def test_c_major_sounds_c_e_and_g(self):
        c4, e4, g4 = 60, 64, 67
        self.check_sounding(Spectrum(*rendered(self.scratch, "c.wav", [c4, e4, g4])),
                            [c4, e4, g4], quiet=[c4 + 1, c4 + 3, c4 + 5, c4 + 6])


if __name__ == "__main__":
    SAMPLE = sys.argv.pop(1)
    with tempfile.TemporaryDirectory() as directory:
        Pitches.scratch = directory
        # Rendered first, so that a machine without the synthesizer skips the
        # whole check instead of failing each test.
        rendered(directory, "probe.wav", [57])
        unittest.main()
