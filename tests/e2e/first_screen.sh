#!/usr/bin/env bash
# The first screen on a UTF-8 terminal: header, rules, status lines, main menu,
# the neck frame and its fret rows, in colour, with box lines and the note glyph.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "CHOICE?"

e2e_expect_row 1 "     E   A   D   G   B   E     KORVU 1.1 ♫"
e2e_expect_row 2 "    ╒══════════════════════╕   ════════════════════════════════════════════"
e2e_expect_row 3 "  1 │F   Bb  Eb  Ab  C   F │   Tuning:    E A D G B E"
e2e_expect_row 4 "    ├──────────────────────┤"
e2e_expect_row 4 "Notes:" 32
e2e_expect_row 6 "════════════════════════════════════════════" 32
e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Flats)" 32
e2e_expect_row 8 "────────────────────────────────────────────" 32
e2e_expect_row 9 "1  TUNING" 32
e2e_expect_row 10 "2  KEY" 32
e2e_expect_row 12 "4  NOTES" 32
e2e_expect_row 11 "  5♦│A   D   G   C   E   A │   3  CHORD"
e2e_expect_row 13 "5  SHARPS/FLATS" 32
e2e_expect_row 14 "S  SAVE Current Fretboard" 32
e2e_expect_row 15 "X  EXIT from Program" 32
e2e_expect_row 16 "────────────────────────────────────────────" 32
e2e_expect_row 17 "CHOICE?" 32
e2e_expect_row 25 " 12♦│E   A   D   G   B   E │"
# The terminal's own cursor stays hidden while the program runs.
e2e_expect_eq "cursor shown" "0" "$(e2e_cursor_shown)"

# Colour: the fret rows' notes are bright (curses colour 8-15) on black.
colours="$(e2e_screen_colours | sed -n 3p)"
case "$colours" in
  *$'\e[9'[0-7]m*) ;;
  *) e2e_fail "row 3 has no bright foreground: $(printf '%q' "$colours")" ;;
esac
e2e_pass
