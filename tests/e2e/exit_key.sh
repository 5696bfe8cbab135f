#!/usr/bin/env bash
# "x" ends the program with status 0 and gives the shell its screen back as it
# was, with its cursor.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "CHOICE?"
e2e_expect_screen_lacks "$E2E_SHELL_MARKER"

e2e_type x
e2e_expect_exit 0
e2e_wait_for "EXIT:0"
e2e_expect_row 1 "$E2E_SHELL_MARKER"
e2e_expect_screen_lacks "MAIN MENU"
e2e_expect_eq "cursor shown" "1" "$(e2e_cursor_shown)"
e2e_pass
