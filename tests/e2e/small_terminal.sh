#!/usr/bin/env bash
# A terminal smaller than 80 x 25 shows a notice of the size needed and the
# size it has; keys typed meanwhile are dropped; once large enough again the
# whole screen comes back.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "CHOICE?"

e2e_resize 60 20
e2e_wait_for "KORVU needs a terminal of 80 x 25; this one is 60 x 20"
e2e_expect_screen_lacks "MAIN MENU"
e2e_type 5

e2e_resize 79 25
e2e_wait_for "KORVU needs a terminal of 80 x 25; this one is 79 x 25"

e2e_resize 80 25
e2e_wait_for "CHOICE?"
e2e_expect_row 1 "     E   A   D   G   B   E     KORVU 1.1 ♫"
e2e_expect_row 2 "    ╒══════════════════════╕   ════════════════════════════════════════════"
e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Flats)" 32
e2e_expect_row 25 " 12♦│E   A   D   G   B   E │"

# The program still answers keys, and a line typed in part survives the notice.
e2e_type 5
e2e_wait_for "Chromatic Scale (Sharps)"
e2e_key DC
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type d
e2e_wait_for "File Name:"
e2e_type AB
e2e_wait_for "File Name: AB"
e2e_resize 70 25
e2e_wait_for "this one is 70 x 25"
e2e_type C
e2e_resize 80 25
e2e_wait_for "File Name: AB"
e2e_expect_screen_lacks "File Name: ABC"
e2e_type D
e2e_wait_for "File Name: ABD"
e2e_pass
