#!/usr/bin/env bash
# A terminal type with no description, or one that cannot place its cursor,
# gets the run-time error report with the terminal left as it was; the report
# names the unknown type.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
case_term() {
  E2E_TERM="$1"
  e2e_start
  e2e_expect_exit "$2"
  e2e_wait_for "EXIT:$2"
  e2e_expect_row 1 "$E2E_SHELL_MARKER"
  e2e_expect_screen_has "$3"
  # The reason is the terminal's, not a file's.
  e2e_expect_screen_lacks "No such file or directory"
  e2e_stop
}
case_term no-such-terminal 2 "korvu: run-time error 2: unknown terminal type no-such-terminal"
case_term dumb 95 "korvu: run-time error 95: the terminal cannot place its cursor"
e2e_pass
