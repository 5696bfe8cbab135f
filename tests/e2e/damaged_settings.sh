#!/usr/bin/env bash
# A settings file written by hand, with terminal escapes, tabs, form feeds and
# backspaces in its names and labels and a line ended by a line feed alone: the
# program starts, every menu draws in its place, nothing reaches the terminal as
# a control sequence, and the exit writes a file that starts the next run cleanly.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf 'E\tB\bG\x1bD A E \r\nTRUE\r\n\x1b[2J\r\n\x1b[31mBlues\x07\r\nC\v\nMi\bnor\r\n\f\fDb\x1b\x1b\r\n  \t\r\n' \
  >"$E2E_DIR/KORVU.DAT"

neck_frame_intact() {
  e2e_expect_row 2 "    ╒══════════════════════╕   ════"
  e2e_expect_row 24 "    ├──────────────────────┤"
  e2e_expect_row 25 " 12♦│"
}

e2e_start
e2e_wait_for "MAIN MENU"
e2e_expect_row 3 "Tuning:    E A D G B E " 32
e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Flats)" 32
neck_frame_intact

e2e_type 2
e2e_wait_for "KEY MENU"
e2e_expect_row 7 "KEY MENU    Key: C  [31mBlues" 32
neck_frame_intact
# The label is no scale type: a digit brings one back.
e2e_type 5
e2e_wait_for "Key: C  Blues"
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type 3
e2e_wait_for "CHORD MENU 1"
e2e_expect_row 7 "CHORD MENU 1   Chord: C  Minor" 32
neck_frame_intact
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type 4
e2e_wait_for "NOTES MENU"
e2e_expect_row 4 "Notes:     Db " 32
neck_frame_intact
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type x
e2e_expect_exit 0
cmp -s <(printf 'E B G D A E \r\nTRUE\r\nC \r\nBlues\r\nC \r\nMinor\r\nDb\r\n  \r\n') \
  "$E2E_DIR/KORVU.DAT" || e2e_fail "KORVU.DAT: $(od -c "$E2E_DIR/KORVU.DAT" | head -n 12)"
e2e_pass
