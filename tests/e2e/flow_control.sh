#!/usr/bin/env bash
# Flow control is off only while the program has the terminal: Ctrl-S freezes
# nothing there, also after a suspension, and the shell gets it back each time.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

expect_shell_flow_control_on() {
  # shellcheck disable=SC2016  # expanded by the pane's shell
  e2e_shell_line 'stty -a | grep -qw -- -ixon && s=off || s=on; echo "flow control: $s."'
  e2e_wait_for "flow control: o"
  e2e_expect_screen_has "flow control: on."
  e2e_shell_line clear
  e2e_wait_gone "flow control: o"
}

e2e_start_shell
expect_shell_flow_control_on
e2e_shell_run
e2e_wait_for "CHOICE?"
e2e_bytes 13
e2e_type 5
e2e_wait_for "Chromatic Scale (Sharps)"

e2e_key C-z
e2e_expect_exit 148
expect_shell_flow_control_on

e2e_shell_line fg
e2e_wait_for "Chromatic Scale (Sharps)"
e2e_bytes 13
e2e_type 5
e2e_wait_for "Chromatic Scale (Flats)"
e2e_type x
e2e_expect_exit 0
expect_shell_flow_control_on
e2e_pass
