#!/usr/bin/env bash
# SIGTERM or SIGHUP while a file name is half typed ends the program with
# 128 + the signal's number, writes no file, and leaves the terminal as the
# shell had it: "stty -a" reads the same before and after.
# Arguments: the binary, the signal's name and the status.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
signal="$2"
status="$3"
pid_file="$E2E_ROOT/korvu.pid"

e2e_start_shell
e2e_stty_before

# The shell in between records the pid the program is about to take over.
e2e_shell_line "sh -c 'echo \$\$ > $(printf '%q' "$pid_file") && exec $(printf '%q' "$E2E_BIN")'"
e2e_type_file_name CHART
kill -s "$signal" "$(cat "$pid_file")"
e2e_expect_exit "$status"
e2e_wait_for "$E2E_PROMPT"
e2e_expect_screen_lacks "File Name:"
e2e_expect_eq "cursor shown" "1" "$(e2e_cursor_shown)"

e2e_expect_stty_unchanged
for file in CHART KORVU.DAT; do
  [ ! -e "$E2E_DIR/$file" ] || e2e_fail "$file was written"
done
e2e_pass
