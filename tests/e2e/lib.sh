# End-to-end tests of the built korvu binary: it runs in a tmux pane of exactly
# 80 x 25, keys are sent to it and the pane is read back.
#
# A test script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$@"                  # $1 (or KORVU_BIN): the binary under test
#   e2e_start                      # runs it in the scratch directory
#   e2e_wait_for "MAIN MENU"
#   e2e_type 5                     # literal text
#   e2e_wait_for "(Sharps)"
#   e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Sharps)" 32
#   e2e_key Escape                 # tmux key names: Enter Escape Up DC F4 C-c ...
#   e2e_type x
#   e2e_expect_exit 0
#   e2e_pass
#
# Every script gets its own tmux server, whose socket lives in the script's own
# scratch directory next to its working directory; server, socket and
# directories all go away when the script ends, however it ends.
#
# Environment (each has a default):
#   KORVU_BIN        the binary, when not given as the first argument
#   E2E_TERM         TERM inside the pane (xterm-256color)
#   E2E_LOCALE       LANG and LC_ALL inside the pane (C.UTF-8)
#   E2E_TIMEOUT      seconds a wait may take before the test fails (15)
#   E2E_STDIN        a file the binary reads as standard input instead of the pane
#
# Starting:
#   e2e_init [BINARY]            sets up the scratch directory, the socket and the trap
#   e2e_start [ARG...]           starts the binary with ARGs in an 80 x 25 pane; the pane
#                                first prints the marker E2E_SHELL_MARKER, so a test can see
#                                the shell's screen come back after the program ends
#   e2e_start_env VAR=V... -- [ARG...]
#                                the same with extra environment variables for the binary
#   e2e_start_shell              starts an interactive bash (prompt E2E_PROMPT) in the pane,
#                                in the scratch directory, for what needs job control
#   e2e_shell_line TEXT          types TEXT and Enter at that shell's prompt; e2e_wait_exit
#                                then gives the status of the command once the prompt is back
#                                (148 for a program suspended with C-z)
#   e2e_shell_run [ARG...]       e2e_shell_line with the command that runs the binary
#   e2e_stty_before              at that shell's prompt: records "stty -a" for a later check
#   e2e_expect_stty_unchanged    at that shell's prompt: "stty -a" reads as it was recorded,
#                                and the shell reads and echoes a line again
#   e2e_stop                     ends the pane and its tmux server, so a test can start again
#   E2E_DIR                      the scratch directory (the binary's working directory)
#   E2E_SHELL_MARKER             the text the pane shows before the program starts
#
# Keys:
#   e2e_type TEXT                sends TEXT literally, character by character
#   e2e_key NAME...              sends tmux key names (Enter, Escape, Up, Down, Left, Right,
#                                DC for Delete, F4, C-c, ...)
#   e2e_bytes HEX...             sends raw bytes given in hex (1c is Ctrl-\)
#   e2e_resize COLS ROWS         resizes the window
#   e2e_type_file_name TEXT      from the main menu: "s", "d", then TEXT typed at the
#                                file-name prompt, waiting for each step to show
#   e2e_sixth_string_to_d        in the Tuning menu: "6", "d" and Enter, waiting for the
#                                menu to show the new name
#   e2e_signal SIGNAL            sends SIGNAL (TERM, HUP, ...) to the binary e2e_start started
#
# Reading the screen:
#   e2e_screen                   the pane as plain text, one line a row
#   e2e_screen_colours           the pane with its colour escapes (capture-pane -e)
#   e2e_row N                    row N (from 1) as plain text, trailing blanks removed
#   e2e_cells ROW FROM TO        columns FROM..TO (from 1) of row ROW, blanks kept
#   e2e_cursor_shown             1 when the terminal's cursor is visible, 0 when hidden
#   e2e_cursor                   the terminal's cursor position as COLUMN,ROW (from 1)
#
# Waiting (polls the pane; never a timing assertion):
#   e2e_wait_for TEXT            until the pane shows TEXT
#   e2e_wait_gone TEXT           until the pane no longer shows TEXT
#   e2e_wait_exit                until the binary has ended; prints its exit status
#   e2e_wait_cursor COLUMN,ROW   until the terminal's cursor stands there
#
# Checks (each failure prints the pane and ends the script with status 1):
#   e2e_expect_row N TEXT [COL]  row N, from column COL (1), starts with TEXT
#   e2e_expect_screen_has TEXT   the pane shows TEXT somewhere
#   e2e_expect_screen_lacks TEXT the pane shows TEXT nowhere
#   e2e_expect_exit STATUS       the binary ends with STATUS
#   e2e_expect_eq WHAT EXPECTED ACTUAL
#   e2e_fail MESSAGE             fails the test
#   e2e_pass                     reports success and ends the script with status 0
#
# Running a command outside tmux (for what needs no terminal):
#   e2e_run [ARG...] [< input]   runs the binary in the scratch directory; sets
#                                E2E_STATUS, E2E_STDOUT and E2E_STDERR

# shellcheck shell=bash disable=SC2034  # the E2E_ variables are read by the test scripts
set -u

E2E_SHELL_MARKER="E2E-SHELL-BEFORE-KORVU"
E2E_PROMPT="E2E-PROMPT>"

e2e_init() {
  E2E_BIN="${1:-${KORVU_BIN:-}}"
  [ -n "$E2E_BIN" ] || { echo "e2e: no binary given (argument or KORVU_BIN)" >&2; exit 2; }
  [ -x "$E2E_BIN" ] || { echo "e2e: $E2E_BIN is not an executable" >&2; exit 2; }
  E2E_BIN="$(cd "$(dirname "$E2E_BIN")" && pwd)/$(basename "$E2E_BIN")"
  E2E_TERM="${E2E_TERM:-xterm-256color}"
  E2E_LOCALE="${E2E_LOCALE:-C.UTF-8}"
  E2E_TIMEOUT="${E2E_TIMEOUT:-15}"
  E2E_ROOT="$(mktemp -d "${TMPDIR:-/tmp}/korvu-e2e.XXXXXX")"
  E2E_DIR="$E2E_ROOT/work"
  mkdir "$E2E_DIR"
  E2E_SOCKET="$E2E_ROOT/tmux.socket"
  E2E_SESSION="korvu"
  E2E_EXIT_FILE="$E2E_ROOT/exit-status"
  E2E_PID_FILE="$E2E_ROOT/pid"
  E2E_STARTED=0
  unset TMUX TMUX_PANE
  # The harness reads the pane as UTF-8 whatever the pane's own locale is.
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  trap e2e_cleanup EXIT
  trap 'exit 1' INT TERM HUP
}

e2e_cleanup() {
  if [ "${E2E_STARTED:-0}" = 1 ]; then
    _e2e_tmux kill-server >/dev/null 2>&1 || true
  fi
  [ -n "${E2E_ROOT:-}" ] && rm -rf "$E2E_ROOT"
}

_e2e_tmux() {
  tmux -u -S "$E2E_SOCKET" "$@"
}

e2e_start() {
  e2e_start_env -- "$@"
}

e2e_start_env() {
  local envs=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    envs+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  local q_bin q_exit q_args="" a e q_envs="" q_stdin=""
  [ -n "${E2E_STDIN:-}" ] && q_stdin=" < $(printf '%q' "$E2E_STDIN")"
  q_bin="$(printf '%q' "$E2E_BIN")"
  q_exit="$(printf '%q' "$E2E_EXIT_FILE")"
  for a in "$@"; do q_args+=" $(printf '%q' "$a")"; done
  for e in "${envs[@]+"${envs[@]}"}"; do q_envs+=" $(printf '%q' "$e")"; done
  # The status goes to a file written only once the binary has ended; the pane
  # then stays open, so the screen the shell shows afterwards can be read.
  local script
  script="cd $(printf '%q' "$E2E_DIR") || exit 1
printf '%s\n' $E2E_SHELL_MARKER
(echo \$BASHPID > $(printf '%q' "$E2E_PID_FILE")
 exec env TERM=$(printf '%q' "$E2E_TERM") LANG=$E2E_LOCALE LC_ALL=$E2E_LOCALE$q_envs $q_bin$q_args$q_stdin)
status=\$?
echo \"EXIT:\$status\"
echo \$status > $q_exit.tmp && mv $q_exit.tmp $q_exit
exec sleep 100000"
  printf '%s\n' "$script" >"$E2E_ROOT/pane.sh"
  _e2e_new_session
}

# Runs pane.sh in a new 80 x 25 window with no status line.
_e2e_new_session() {
  cat >"$E2E_ROOT/tmux.conf" <<EOF
set -g status off
set -g default-terminal "$E2E_TERM"
set -g escape-time 0
set -g history-limit 0
EOF
  _e2e_tmux -f "$E2E_ROOT/tmux.conf" new-session -d -s "$E2E_SESSION" -x 80 -y 25 \
    "bash --noprofile --norc $(printf '%q' "$E2E_ROOT/pane.sh")" ||
    e2e_fail "tmux could not start"
  E2E_STARTED=1
}

e2e_start_shell() {
  local q_exit
  q_exit="$(printf '%q' "$E2E_EXIT_FILE")"
  # Every prompt records the status of the command before it.
  cat >"$E2E_ROOT/pane.sh" <<EOF
cd $(printf '%q' "$E2E_DIR") || exit 1
printf '%s\n' $E2E_SHELL_MARKER
export TERM=$(printf '%q' "$E2E_TERM") LANG=$E2E_LOCALE LC_ALL=$E2E_LOCALE
# No history file: the shell writes it as it is killed, while the scratch directory goes.
export HISTFILE=/dev/null PS1='$E2E_PROMPT '
export PROMPT_COMMAND='echo \$? > $q_exit.tmp; mv $q_exit.tmp $q_exit'
exec bash --noprofile --norc -i
EOF
  _e2e_new_session
  e2e_wait_for "$E2E_PROMPT"
}

e2e_shell_line() {
  rm -f "$E2E_EXIT_FILE"
  e2e_type "$1"
  e2e_key Enter
}

e2e_shell_run() {
  local line a
  line="$(printf '%q' "$E2E_BIN")"
  for a in "$@"; do line+=" $(printf '%q' "$a")"; done
  e2e_shell_line "$line"
}

e2e_stty_before() {
  e2e_shell_line "stty -a > stty.before"
  e2e_expect_eq "stty before" 0 "$(e2e_wait_exit)"
}

e2e_expect_stty_unchanged() {
  e2e_shell_line "stty -a > stty.after"
  e2e_expect_eq "stty after" 0 "$(e2e_wait_exit)"
  diff -u "$E2E_DIR/stty.before" "$E2E_DIR/stty.after" >&2 || e2e_fail "the terminal settings changed"
  e2e_shell_line "echo typed-after-\$((6 * 7))"
  e2e_wait_for "typed-after-42"
}

e2e_stop() {
  _e2e_tmux kill-server >/dev/null 2>&1 || true
  E2E_STARTED=0
  rm -f "$E2E_EXIT_FILE" "$E2E_PID_FILE"
}

e2e_type() {
  _e2e_tmux send-keys -t "$E2E_SESSION" -l -- "$1"
}

e2e_type_file_name() {
  e2e_wait_for "CHOICE?"
  e2e_type s
  e2e_wait_for "SAVE FRETBOARD MENU"
  e2e_type d
  e2e_wait_for "File Name:"
  e2e_type "$1"
  e2e_wait_for "File Name: $1"
}

e2e_sixth_string_to_d() {
  e2e_type 6
  e2e_wait_for "Sixth String ="
  e2e_type d
  e2e_key Enter
  e2e_wait_for "6  Sixth String  = D"
}

e2e_key() {
  _e2e_tmux send-keys -t "$E2E_SESSION" "$@"
}

e2e_bytes() {
  _e2e_tmux send-keys -t "$E2E_SESSION" -H "$@"
}

e2e_signal() {
  # The pane's subshell wrote its pid, then became the binary.
  [ -s "$E2E_PID_FILE" ] || e2e_fail "the program was not started with e2e_start"
  kill -s "$1" "$(cat "$E2E_PID_FILE")"
}

e2e_resize() {
  _e2e_tmux resize-window -t "$E2E_SESSION" -x "$1" -y "$2"
}

e2e_screen() {
  _e2e_tmux capture-pane -p -t "$E2E_SESSION"
}

e2e_screen_colours() {
  _e2e_tmux capture-pane -p -e -t "$E2E_SESSION"
}

e2e_row() {
  e2e_screen | sed -n "${1}p" | sed 's/[[:space:]]*$//'
}

e2e_cells() {
  local line
  line="$(e2e_screen | sed -n "${1}p")"
  while [ "${#line}" -lt 80 ]; do line+=" "; done
  printf '%s\n' "${line:$(($2 - 1)):$(($3 - $2 + 1))}"
}

e2e_cursor_shown() {
  _e2e_tmux display-message -p -t "$E2E_SESSION" '#{cursor_flag}'
}

e2e_cursor() {
  local at
  at="$(_e2e_tmux display-message -p -t "$E2E_SESSION" '#{cursor_x} #{cursor_y}')"
  echo "$((${at% *} + 1)),$((${at#* } + 1))"
}

_e2e_poll() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  while ! "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

_e2e_shows() { e2e_screen | grep -qF -- "$1"; }
_e2e_lacks() { ! _e2e_shows "$1"; }
_e2e_ended() { [ -f "$E2E_EXIT_FILE" ]; }

e2e_wait_for() {
  _e2e_poll _e2e_shows "$1" || e2e_fail "the screen never showed: $1"
}

e2e_wait_gone() {
  _e2e_poll _e2e_lacks "$1" || e2e_fail "the screen kept showing: $1"
}

_e2e_cursor_at() { [ "$(e2e_cursor)" = "$1" ]; }

e2e_wait_cursor() {
  _e2e_poll _e2e_cursor_at "$1" || e2e_fail "the cursor stands at $(e2e_cursor), not $1"
}

e2e_wait_exit() {
  _e2e_poll _e2e_ended || e2e_fail "the program did not end"
  cat "$E2E_EXIT_FILE"
}

e2e_expect_row() {
  local row="$1" text="$2" col="${3:-1}" actual
  actual="$(e2e_cells "$row" "$col" $((col + ${#text} - 1)))"
  [ "$actual" = "$text" ] ||
    e2e_fail "row $row from column $col: expected '$text', got '$actual'"
}

e2e_expect_screen_has() {
  _e2e_shows "$1" || e2e_fail "the screen does not show: $1"
}

e2e_expect_screen_lacks() {
  _e2e_lacks "$1" || e2e_fail "the screen shows: $1"
}

e2e_expect_exit() {
  local status
  status="$(e2e_wait_exit)" || exit 1
  e2e_expect_eq "exit status" "$1" "$status"
}

e2e_expect_eq() {
  [ "$2" = "$3" ] || e2e_fail "$1: expected '$2', got '$3'"
}

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ "${E2E_STARTED:-0}" = 1 ]; then
    echo "---- screen ----" >&2
    e2e_screen >&2 || true
    echo "----------------" >&2
  fi
  exit 1
}

e2e_pass() {
  echo "PASS: $(basename "$0")"
  exit 0
}

e2e_run() {
  local out="$E2E_ROOT/stdout" err="$E2E_ROOT/stderr"
  E2E_STATUS=0
  (cd "$E2E_DIR" && "$E2E_BIN" "$@") >"$out" 2>"$err" || E2E_STATUS=$?
  E2E_STDOUT="$(cat "$out")"
  E2E_STDERR="$(cat "$err")"
}
