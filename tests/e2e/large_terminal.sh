#!/usr/bin/env bash
# A terminal larger than 80 x 25 shows the program's screen in its top-left
# 80 x 25 cells and nothing beyond them, however the screen changes.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start
e2e_wait_for "CHOICE?"
at_80x25="$(e2e_screen)"

e2e_resize 100 30
pane_size() { _e2e_tmux display-message -p -t "$E2E_SESSION" '#{pane_width}x#{pane_height}'; }
_e2e_poll [ "$(pane_size)" = 100x30 ] || e2e_fail "the pane is $(pane_size), not 100x30"
e2e_wait_for "CHOICE?"

# The top-left 80 x 25 as it is, the cells beyond it blank.
expect_only_top_left() {
  local screen row line
  screen="$(e2e_screen)"
  for row in $(seq 1 30); do
    line="$(sed -n "${row}p" <<<"$screen" | sed 's/[[:space:]]*$//')"
    if [ "$row" -gt 25 ] && [ -n "$line" ]; then
      e2e_fail "row $row below the screen shows: $line"
    fi
    [ "${#line}" -le 80 ] || e2e_fail "row $row shows beyond column 80: ${line:80}"
  done
}
expect_only_top_left
e2e_expect_eq "the screen at 100 x 30" "$at_80x25" "$(e2e_screen | head -25)"

# Keys that redraw the menu, the neck and the status lines.
e2e_type 5
e2e_wait_for "Chromatic Scale (Sharps)"
expect_only_top_left
e2e_expect_row 3 "  1 │F   A#  D#  G#  C   F │   Tuning:    E A D G B E"
e2e_type 1
e2e_wait_for "TUNING MENU"
e2e_sixth_string_to_d
expect_only_top_left
e2e_expect_row 1 "     D   A   D   G   B   E "
e2e_expect_row 25 " 12♦│D   A   D   G   B   E │"
e2e_type r
e2e_wait_for "MAIN MENU"
e2e_type x
e2e_expect_exit 0
e2e_pass
