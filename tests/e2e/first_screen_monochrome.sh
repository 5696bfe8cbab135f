#!/usr/bin/env bash
# NO_COLOR asks for the monochrome screen: the terminal's own colours, with
# bold and reverse video only.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start_env NO_COLOR=1 --
e2e_wait_for "CHOICE?"
e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Flats)" 32

screen="$(e2e_screen_colours)"
if grep -qE $'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|38|48)[;m]' <<<"$screen"; then
  e2e_fail "a colour was set on the monochrome screen"
fi
grep -qF $'\e[1m' <<<"$screen" || e2e_fail "nothing is bold"
grep -qF $'\e[7m' <<<"$screen" || e2e_fail "nothing is in reverse video"
e2e_pass
