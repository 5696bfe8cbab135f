#!/usr/bin/env bash
# The break key (Ctrl-C), Ctrl-\, SIGTERM and SIGHUP end the program at once
# (and a crash ends it as the signal does):
# the terminal is given back, the settings file is not written, and the status
# is 128 + the signal's number.
# Arguments: the binary, then a tmux key (C-c), a byte in hex (0x1c) or a
# signal name (TERM), and the status.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
how="$2"
status="$3"
e2e_start
e2e_wait_for "CHOICE?"
e2e_type 5
e2e_wait_for "(Sharps)"

case "$how" in
  C-*) e2e_key "$how" ;;
  0x*) e2e_bytes "${how#0x}" ;;
  *) e2e_signal "$how" ;;
esac
e2e_expect_exit "$status"
e2e_wait_for "EXIT:$status"
e2e_expect_row 1 "$E2E_SHELL_MARKER"
e2e_expect_screen_lacks "MAIN MENU"
e2e_expect_eq "cursor shown" "1" "$(e2e_cursor_shown)"
[ ! -e "$E2E_DIR/KORVU.DAT" ] || e2e_fail "KORVU.DAT was written"
e2e_pass
