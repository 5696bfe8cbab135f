#!/usr/bin/env bash
# A chord from each chord menu, shown on the neck and saved to the report file.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "MAIN MENU"

# Chord menu 1: the root typed as a letter and an accidental, then a type by its digit.
e2e_type 3
e2e_wait_for "CHORD MENU 1   Chord: C  Major"
e2e_type a
e2e_wait_for "Root = A"
e2e_type b
e2e_wait_for "Chord: Ab Major"
e2e_type 6
e2e_wait_for "Chord: Ab Major 7th"
e2e_expect_row 4 "Notes:     AbC EbG" 32
e2e_expect_row 5 "Intervals: ♦...♦..♦...♦" 32
e2e_expect_row 3 "  1 │.   .   Eb  Ab  C   . │"
e2e_expect_row 13 "  6 │.   Eb  Ab  .   .   . │"

e2e_type s
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type d
e2e_wait_for "File Name:"
e2e_key Enter
e2e_wait_for "CHORD MENU 1   Chord: Ab Major 7th"
report="$E2E_DIR/DEFAULT.NAM"
[ -f "$report" ] || e2e_fail "no report file after saving from chord menu 1"
grep -qF "Chord:     Ab Major 7th" "$report" || e2e_fail "the report lacks the chord of menu 1"
grep -qF "Intervals: o...o..o...o" "$report" || e2e_fail "the report lacks the chord's intervals"
grep -qF " 1   .   .   Eb  Ab  C   . " "$report" || e2e_fail "the report lacks the chord's first fret"

# Chord menu 2: a type of its own, the root a semitone up, the type cycled on.
e2e_type m
e2e_wait_for "CHORD MENU 2   Chord: Ab Major 7th"
e2e_expect_screen_lacks "MORE Chords"
e2e_type 2
e2e_wait_for "Chord: Ab Dominant 9th"
e2e_key Up
e2e_wait_for "Chord: A  Dominant 9th"
e2e_expect_row 4 "Notes:     A B DbE G" 32
e2e_expect_row 1 "     E   A   .   G   B   E"
e2e_key Right
e2e_wait_for "Chord: A  Dom 7th Flat 5th"
e2e_key Right
e2e_wait_for "CHORD MENU 2   Chord: A  Major"
e2e_key Left
e2e_wait_for "Chord: A  Dom 7th Flat 5th"
e2e_expect_row 4 "Notes:     A DbEbG" 32

e2e_type S
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type D
e2e_wait_for "CHORD MENU 2   Chord: A  Dom 7th Flat 5th"
grep -qF "Chord:     A  Dom 7th Flat 5th" "$report" || e2e_fail "the report lacks the chord of menu 2"
grep -qF "Chord:     Ab Major 7th" "$report" || e2e_fail "the second report replaced the first"

# Back through menu 1 to the main menu, then out; the chord outlives the run.
e2e_type R
e2e_wait_for "CHORD MENU 1   Chord: A  Dom 7th Flat 5th"
e2e_type R
e2e_wait_for "MAIN MENU"
e2e_type X
e2e_expect_exit 0
settings="$(tr -d '\r' <"$E2E_DIR/KORVU.DAT" | sed -n '5,6p')"
e2e_expect_eq "chord in the settings file" $'A \nDom 7th Flat 5th' "$settings"
e2e_pass
