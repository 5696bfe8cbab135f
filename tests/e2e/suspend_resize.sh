#!/usr/bin/env bash
# A terminal resized while the program is stopped, and back to 80 x 25 after
# "fg", before any key: the program goes on (it took that for the end of its
# input once), with its whole screen and the half-typed file name.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_shell
e2e_shell_run
e2e_type_file_name ab

e2e_key C-z
e2e_expect_exit 148
e2e_wait_for "Stopped"
e2e_resize 70 25
e2e_shell_line fg
e2e_wait_for "File Name: ab"
e2e_resize 80 25
# The rules reach column 76 again once the screen is drawn at its full width.
e2e_wait_for "   ════════════════════════════════════════════"
e2e_expect_screen_lacks "run-time error"
e2e_expect_row 1 "     E   A   D   G   B   E     KORVU 1.1 ♫"
e2e_expect_row 2 "    ╒══════════════════════╕   ════════════════════════════════════════════"
e2e_expect_row 25 " 12♦│E   A   D   G   B   E │"
e2e_expect_row 9 "File Name: ab" 32
e2e_type c
e2e_wait_for "File Name: abc"
e2e_key Enter
e2e_wait_for "MAIN MENU"
[ -f "$E2E_DIR/ABC" ] || e2e_fail "no report file ABC: $(ls "$E2E_DIR")"
e2e_type x
e2e_expect_exit 0
e2e_pass
