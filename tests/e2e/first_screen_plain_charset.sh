#!/usr/bin/env bash
# Outside a UTF-8 locale the box lines go through the terminal's line-drawing
# set (double lines become single ones) and the note glyph has a plain stand-in.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
E2E_LOCALE=C
e2e_start
e2e_wait_for "CHOICE?"

# tmux shows a line-drawing cell as its VT100 letter, marked with SO/SI under -e.
e2e_expect_row 1 "     E   A   D   G   B   E     KORVU 1.1 #"
e2e_expect_row 2 "    lqqqqqqqqqqqqqqqqqqqqqqk   qqqqqqqq"
e2e_expect_row 3 "  1 xF   Bb  Eb  Ab  C   F x"
e2e_expect_row 4 "    tqqqqqqqqqqqqqqqqqqqqqqu"
e2e_expect_row 11 "  5\`xA   D   G   C"
row2="$(e2e_screen_colours | sed -n 2p)"
case "$row2" in
  *$'\x0e'lqqq*) ;;
  *) e2e_fail "row 2's frame is not in the line-drawing set: $(printf '%q' "$row2")" ;;
esac
# Nothing outside printable ASCII reaches the terminal.
if e2e_screen | LC_ALL=C grep -q '[^ -~]'; then e2e_fail "a non-ASCII character is shown"; fi
e2e_pass
