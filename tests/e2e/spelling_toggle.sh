#!/usr/bin/env bash
# "5" switches the chart between flat and sharp names, and back.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "Chromatic Scale (Flats)"
e2e_expect_row 3 "  1 │F   Bb  Eb  Ab  C   F │"

e2e_type 5
e2e_wait_for "Chromatic Scale (Sharps)"
e2e_expect_row 3 "  1 │F   A#  D#  G#  C   F │"
e2e_expect_row 5 "  2 │F#  B   E   A   C#  F#│"

e2e_type 5
e2e_wait_for "Chromatic Scale (Flats)"
e2e_expect_row 3 "  1 │F   Bb  Eb  Ab  C   F │"
e2e_pass
