#!/usr/bin/env bash
# Standard input or output not a terminal: the run-time error report, code 25,
# before anything is drawn.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
expected="korvu: run-time error 25: not a terminal: Inappropriate ioctl for device"

e2e_run </dev/null
e2e_expect_eq "status" 25 "$E2E_STATUS"
e2e_expect_eq "standard output" "" "$E2E_STDOUT"
e2e_expect_eq "standard error" "$expected" "$E2E_STDERR"

# Output to the pane, input from a file: the screen stays the shell's.
E2E_STDIN=/dev/null
e2e_start
e2e_expect_exit 25
e2e_wait_for "EXIT:25"
e2e_expect_row 1 "$E2E_SHELL_MARKER"
e2e_expect_row 2 "$expected"
[ ! -e "$E2E_DIR/KORVU.DAT" ] || e2e_fail "KORVU.DAT was written"
e2e_pass
