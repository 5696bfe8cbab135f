#!/usr/bin/env bash
# The road of one run: a key typed as a letter and an accidental, the next
# scale type by the Right arrow, the chart saved to the default report file,
# back to the main menu and out; the report and the settings file are checked
# byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start
e2e_wait_for "MAIN MENU"
e2e_type 2
e2e_wait_for "KEY MENU"
e2e_expect_row 7 "KEY MENU    Key: C  Major" 32
e2e_expect_row 4 "Notes:     C D E F G A B " 32
e2e_expect_row 5 "Intervals: ♦.♦.♦♦.♦.♦.♦" 32
e2e_expect_row 9 "↕ A-G  CHANGE Tonic" 32
e2e_expect_row 10 "↔  1   Major Key" 32

e2e_type a
e2e_wait_for "Tonic = A"
e2e_type b
e2e_wait_for "KEY MENU    Key: Ab Major"
e2e_expect_row 18 "CHOICE?" 32

e2e_key Right
e2e_wait_for "KEY MENU    Key: Ab Minor (Natural)"
e2e_expect_row 4 "Notes:     AbBbB DbEbE Gb" 32
e2e_expect_row 1 "     E   .   .   .   B   E "
e2e_expect_row 3 "  1 │.   Bb  Eb  Ab  .   . │"

e2e_type S
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type D
e2e_wait_for "File Name:"
e2e_key Enter
e2e_wait_for "KEY MENU    Key: Ab Minor (Natural)"

# The same report the in-process road of one run expects, with CR LF line ends.
sed 's/$/\r/' "$(dirname "$0")/../golden/ab-minor-disk-report.txt" >"$E2E_ROOT/report.expected"
printf 'E B G D A E \r\nTRUE\r\nAb\r\nMinor (Natural)\r\nC \r\nMajor\r\n\r\n        \r\n' \
  >"$E2E_ROOT/settings.expected"

[ -f "$E2E_DIR/DEFAULT.NAM" ] || e2e_fail "no report file DEFAULT.NAM"
cmp -s "$E2E_ROOT/report.expected" "$E2E_DIR/DEFAULT.NAM" ||
  e2e_fail "DEFAULT.NAM differs: $(cmp "$E2E_ROOT/report.expected" "$E2E_DIR/DEFAULT.NAM" 2>&1)"

e2e_type R
e2e_wait_for "MAIN MENU     Chromatic Scale (Flats)"
e2e_type X
e2e_expect_exit 0
cmp -s "$E2E_ROOT/report.expected" "$E2E_DIR/DEFAULT.NAM" || e2e_fail "DEFAULT.NAM changed at exit"
cmp -s "$E2E_ROOT/settings.expected" "$E2E_DIR/KORVU.DAT" ||
  e2e_fail "KORVU.DAT differs: $(cmp "$E2E_ROOT/settings.expected" "$E2E_DIR/KORVU.DAT" 2>&1)"
e2e_pass
