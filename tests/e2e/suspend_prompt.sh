#!/usr/bin/env bash
# Ctrl-Z while a file name is half typed gives the terminal to the shell; after
# "fg" the prompt is back with what was typed, and the name is finished there.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_shell
e2e_shell_run
e2e_type_file_name ab

e2e_key C-z
e2e_expect_exit 148
e2e_wait_for "Stopped"
e2e_expect_screen_lacks "File Name:"
e2e_expect_eq "cursor shown" "1" "$(e2e_cursor_shown)"

e2e_shell_line fg
e2e_wait_for "File Name: ab"
e2e_expect_row 7 "SAVE FRETBOARD MENU" 32
e2e_expect_row 1 "     E   A   D   G   B   E     KORVU 1.1 ♫"
e2e_expect_row 25 " 12♦│E   A   D   G   B   E │"
e2e_expect_eq "cursor shown" "0" "$(e2e_cursor_shown)"
e2e_type c.txt
e2e_wait_for "File Name: abc.txt"
e2e_key Enter
e2e_wait_for "MAIN MENU"
[ -f "$E2E_DIR/ABC.TXT" ] || e2e_fail "no report file ABC.TXT: $(ls "$E2E_DIR")"
grep -q "Chromatic Scale (Flats)" "$E2E_DIR/ABC.TXT" || e2e_fail "ABC.TXT holds no chart"
e2e_type x
e2e_expect_exit 0
e2e_expect_screen_has "$E2E_PROMPT"
e2e_pass
