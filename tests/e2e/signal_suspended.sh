#!/usr/bin/env bash
# SIGTERM or SIGHUP to the stopped program from its shell ("kill %1") ends it
# with 128 + the signal's number and leaves the shell's screen and settings as
# they are: the terminal was given back at the stop.
# Arguments: the binary, the signal's name and the status.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
signal="$2"
status="$3"
e2e_start_shell
e2e_stty_before
e2e_shell_run
e2e_type_file_name CHART
e2e_key C-z
e2e_expect_exit 148
e2e_wait_for "Stopped"

e2e_shell_line "kill -$signal %1"
e2e_wait_for "$E2E_PROMPT kill -$signal %1"
# The shell reports the job's end before one of the prompts that follow.
reported() {
  e2e_screen | grep -qE "^\[1\][-+ ] +Exit $status +" && return 0
  e2e_key Enter
  return 1
}
_e2e_poll reported || e2e_fail "the shell never reported the job's exit with $status"
e2e_shell_line "echo after-\$((6 * 7))"
e2e_wait_for "after-42"
# The shell's lines stay in their order, none drawn over (job reports and bare
# prompts aside).
lines="$(e2e_screen | grep -vE '^$|^\[1\]|^E2E-PROMPT> ?$')"
expected="$E2E_SHELL_MARKER
$E2E_PROMPT stty -a > stty.before
$E2E_PROMPT $E2E_BIN
$E2E_PROMPT kill -$signal %1
$E2E_PROMPT echo after-\$((6 * 7))
after-42"
e2e_expect_eq "the shell's screen" "$expected" "$lines"

e2e_expect_stty_unchanged
for file in CHART KORVU.DAT; do
  [ ! -e "$E2E_DIR/$file" ] || e2e_fail "$file was written"
done
e2e_pass
