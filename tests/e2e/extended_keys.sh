#!/usr/bin/env bash
# Keys arrive as the PC delivers them: arrows, Esc and Tab mean nothing to the
# main menu; Delete is 0 then 83, and the menu takes the 83 as "S"; line input
# takes text, Backspace and Enter.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "CHOICE?"

e2e_key Up Left Escape Tab F1
e2e_key DC
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type d
e2e_wait_for "File Name:"
e2e_type CHARTXY
e2e_key BSpace BSpace
e2e_wait_for "File Name: CHART"
e2e_expect_screen_lacks "CHARTX"
e2e_key Enter
e2e_wait_for "MAIN MENU"
[ -f "$E2E_DIR/CHART" ] || e2e_fail "the report CHART was not written"

e2e_type x
e2e_expect_exit 0
e2e_pass
