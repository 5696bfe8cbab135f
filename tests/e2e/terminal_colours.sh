#!/usr/bin/env bash
# The colours a terminal type has decide the screen's colours: with 8, the
# bright foregrounds are the base colours in bold (on their own base colour
# black or white instead, except on the Linux console); with none (a terminal that
# still places its cursor), the monochrome screen of bold and reverse video.
# Arguments: the binary, the terminal type, the number of colours it has (8 or
# none).
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
E2E_TERM="$2"
colours="$3"

e2e_expect_eq "colours of $E2E_TERM" "$colours" "$(tput -T "$E2E_TERM" colors | sed 's/^-1$/none/')"
tput -T "$E2E_TERM" cup 0 0 >/dev/null || e2e_fail "$E2E_TERM cannot place its cursor"

e2e_start
e2e_wait_for "CHOICE?"
e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Flats)" 32
e2e_expect_row 3 "  1 │F   Bb  Eb  Ab  C   F │   Tuning:    E A D G B E"
case $E2E_TERM in
  linux*) open_strings=33 ;;
  *) open_strings=30 ;;
esac
colour_sgr=$'\e\\[([0-9;]*;)?(3[0-7]|4[0-7]|38|48)[;m]'
bright_sgr=$'\e\\[([0-9;]*;)?(9[0-7]|10[0-7])[;m]'

expect_scheme() {
  local screen row3
  screen="$(e2e_screen_colours)"
  grep -qE "$bright_sgr" <<<"$screen" && e2e_fail "a bright colour was set on $E2E_TERM"
  case "$colours" in
    8)
      grep -qE "$colour_sgr" <<<"$screen" || e2e_fail "no colour was set on $E2E_TERM"
      # The fret rows' notes: bright yellow on black, so yellow in bold.
      row3="$(sed -n 3p <<<"$screen")"
      case "$row3" in
        *$'\e[1m'F*) ;;
        *) e2e_fail "row 3's notes are not bold: $(printf '%q' "$row3")" ;;
      esac
      # The open strings: bright yellow on brown, so bold yellow where bold is
      # always bright (the Linux console), else black in bold, which shows.
      row1="$(sed -n 1p <<<"$screen")"
      [[ $row1 == *$'\e[1m\e['"$open_strings"'mE   A   D'* ]] ||
        e2e_fail "row 1's open strings are not in colour $open_strings: $(printf '%q' "$row1")"
      ;;
    none)
      grep -qE "$colour_sgr" <<<"$screen" && e2e_fail "a colour was set on $E2E_TERM"
      grep -qF $'\e[7m' <<<"$screen" || e2e_fail "nothing is in reverse video"
      ;;
  esac
  grep -qF $'\e[1m' <<<"$screen" || e2e_fail "nothing is bold"
}
expect_scheme

# The screen redrawn after a key keeps to the same scheme.
e2e_type 5
e2e_wait_for "Chromatic Scale (Sharps)"
e2e_expect_row 3 "  1 │F   A#  D#  G#  C   F │"
expect_scheme
e2e_type x
e2e_expect_exit 0
e2e_pass
