#!/usr/bin/env bash
# Ctrl-Z suspends the program with the terminal given back to the shell; "fg"
# brings it back with its whole screen, as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_shell
e2e_shell_run
e2e_wait_for "CHOICE?"
e2e_type 5
e2e_wait_for "Chromatic Scale (Sharps)"

e2e_key C-z
e2e_expect_exit 148
e2e_wait_for "Stopped"
e2e_expect_screen_has "$E2E_SHELL_MARKER"
e2e_expect_screen_lacks "MAIN MENU"
e2e_expect_eq "cursor shown" "1" "$(e2e_cursor_shown)"

e2e_shell_line fg
e2e_wait_for "Chromatic Scale (Sharps)"
e2e_expect_row 1 "     E   A   D   G   B   E     KORVU 1.1 ♫"
e2e_expect_row 3 "  1 │F   A#  D#  G#  C   F │   Tuning:    E A D G B E"
e2e_expect_row 25 " 12♦│E   A   D   G   B   E │"
e2e_type 5
e2e_wait_for "Chromatic Scale (Flats)"
e2e_type x
e2e_expect_exit 0
e2e_expect_screen_has "$E2E_PROMPT"
e2e_pass
