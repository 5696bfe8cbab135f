#!/usr/bin/env bash
# A terminal made too small while a prompt waits shows the notice; made large
# enough again, the same prompt is back with what was typed, and the entry
# goes on from there: a note's letter at the string prompt, the first digit of
# the indentation.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "CHOICE?"

shrink_and_grow() {
  e2e_resize 79 24
  e2e_wait_for "KORVU needs a terminal of 80 x 25; this one is 79 x 24"
  e2e_expect_screen_lacks "$1"
  e2e_resize 80 25
  e2e_wait_for "$1"
}

e2e_type 1
e2e_wait_for "TUNING MENU"
e2e_type 1
e2e_wait_for "First String ="
e2e_type c
e2e_wait_for "First String = C"
shrink_and_grow "First String = C"
e2e_expect_row 20 "First String = C" 32
e2e_expect_row 7 "TUNING MENU" 32
e2e_type '#'
e2e_wait_for "1  First String  = Db"
e2e_expect_row 1 "     E   A   D   G   B   Db"
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type '>'
e2e_wait_for "Spaces to Indent (0-24) ="
e2e_type 1
e2e_wait_for "Spaces to Indent (0-24) = 1"
shrink_and_grow "Spaces to Indent (0-24) = 1"
e2e_expect_row 17 "Spaces to Indent (0-24) = 1" 32
e2e_type 2
e2e_key Enter
e2e_wait_gone "Spaces to Indent"
e2e_expect_row 17 "CHOICE?" 32
e2e_type x
e2e_expect_exit 0

# The settings kept: the first string as retuned (C# spelt with flats), the indentation of 12 blanks.
settings="$(tr -d '\r' <"$E2E_DIR/KORVU.DAT")"
e2e_expect_eq "tuning kept" "DbB G D A E " "$(sed -n 1p <<<"$settings")"
e2e_expect_eq "indentation kept" "            " "$(sed -n 8p <<<"$settings")"
e2e_pass
