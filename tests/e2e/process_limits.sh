#!/usr/bin/env bash
# Signals and process limits end the program cleanly: the terminal reads the
# same in "stty -a" before and after, the cursor is back, and no temporary file
# is left. A signal whose default ends the process ends it with 128 + its
# number; under a file-size limit the settings file cannot be written, which
# is the run-time error of that write (27, File too large), not a kill.
# Arguments: the binary, then a signal's name and the status, or "fsize".
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
how="$2"
pid_file="$E2E_ROOT/korvu.pid"

e2e_start_shell
e2e_stty_before

q_bin="$(printf '%q' "$E2E_BIN")"
if [ "$how" = fsize ]; then
  # The message goes to the pane: under the limit no file can take it.
  e2e_shell_line "prlimit --fsize=0 $q_bin"
  e2e_wait_for "CHOICE?"
  e2e_type x
  status=27
else
  status="$3"
  # The shell in between records the pid the program is about to take over.
  e2e_shell_line "sh -c 'echo \$\$ > $(printf '%q' "$pid_file") && exec $q_bin'"
  e2e_wait_for "CHOICE?"
  kill -s "$how" "$(cat "$pid_file")"
fi
e2e_expect_exit "$status"
e2e_wait_for "$E2E_PROMPT"
if [ "$how" = fsize ]; then
  e2e_expect_screen_has "korvu: run-time error 27: cannot write KORVU.DAT: File too large"
fi
e2e_expect_screen_lacks "MAIN MENU"
e2e_expect_eq "cursor shown" "1" "$(e2e_cursor_shown)"

e2e_expect_stty_unchanged

leftover="$(cd "$E2E_DIR" && ls -A | grep -v '^stty\.' || true)"
e2e_expect_eq "files left" "" "$leftover"
e2e_pass
