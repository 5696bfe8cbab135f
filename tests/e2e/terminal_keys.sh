#!/usr/bin/env bash
# What a real terminal sends, byte for byte, under the TERM given as $2: the
# keypad in application mode gives the PC's keys, Alt with a key, bytes
# outside ASCII, a mouse report and a control string (its tail late too) are
# dropped whole without losing the next key, Ctrl-S does not freeze the
# screen, and a control key answers the "+" prompt; the keys the description
# lists and a lone Esc keep working, and an Esc acts before a key typed soon
# after it. Each row starts the program afresh, sends its bytes and checks
# where the program ends up.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
E2E_TERM="$2"

KEYPAD_ENTER=(1b 4f 4d)
# The keypad keys that type "12+-*/.0123456789".
KEYPAD_TEXT=(1b 4f 71 1b 4f 72 1b 4f 6b 1b 4f 6d 1b 4f 6a 1b 4f 6f 1b 4f 6e 1b 4f 70 1b 4f 71)
KEYPAD_TEXT+=(1b 4f 72 1b 4f 73 1b 4f 74 1b 4f 75 1b 4f 76 1b 4f 77 1b 4f 78 1b 4f 79)
KEYPAD_MINUS=(1b 4f 6d)
KEYPAD_1=(1b 4f 71)
KEYPAD_8=(1b 4f 78)
ALT_X=(1b 78)
CTRL_S=(13)
CTRL_A=(01)
LATIN1_E_ACUTE=(e9)
# A click as a terminal reports it with the mouse on: its bytes " X!" are no keys.
MOUSE_REPORT=(1b 5b 4d 20 58 21)
# A terminal's graphics reply, an APC: the "1" in it would open the Tuning menu.
APC_REPLY=(1b 5f 47 69 3d 31 3b 4f 4b 1b 5c)
# A title as a terminal may send it in two pieces: "Esc ] 0 ;", then "title X"
# and BEL. The "X" in it would end the program.
TITLE_START=(1b 5d 30 3b)
TITLE_TAIL=(74 69 74 6c 65 20 58 07)
KEY_2=(32)
INDENT_PROMPT="Spaces to Indent (0-24) ="

# The main menu is still waiting: "2" opens the Key menu.
still_in_main_menu() {
  e2e_bytes "${KEY_2[@]}"
  e2e_wait_for "KEY MENU"
}

row_keypad_8_in_main_menu() {
  e2e_bytes "${KEYPAD_8[@]}"
  still_in_main_menu
}

row_keypad_1_in_main_menu() {
  e2e_bytes "${KEYPAD_1[@]}"
  e2e_wait_for "TUNING MENU"
}

row_alt_x_in_main_menu() {
  e2e_bytes "${ALT_X[@]}"
  still_in_main_menu
}

row_latin1_byte_then_2() {
  e2e_bytes "${LATIN1_E_ACUTE[@]}"
  still_in_main_menu
}

row_mouse_report_in_main_menu() {
  e2e_bytes "${MOUSE_REPORT[@]}"
  still_in_main_menu
}

row_apc_in_main_menu() {
  e2e_bytes "${APC_REPLY[@]}"
  still_in_main_menu
}

row_late_title_tail_in_main_menu() {
  e2e_bytes "${TITLE_START[@]}"
  sleep 0.05
  e2e_bytes "${TITLE_TAIL[@]}"
  still_in_main_menu
}

row_ctrl_s_then_2() {
  e2e_bytes "${CTRL_S[@]}"
  still_in_main_menu
}

# F4 as the description gives it (the Linux console's differs) is 0 and 62,
# which the main menu takes as ">".
row_described_f4_in_main_menu() {
  local f4
  read -ra f4 <<<"$(tput -T "$E2E_TERM" kf4 | od -An -tx1)"
  e2e_bytes "${f4[@]}"
  e2e_wait_for "$INDENT_PROMPT"
}

# Esc alone, after the escape delay, keeps the string as it was.
row_esc_alone_at_a_string() {
  e2e_type 1
  e2e_wait_for "TUNING MENU"
  e2e_type 6
  e2e_wait_for "Sixth String ="
  e2e_bytes 1b
  e2e_wait_gone "Sixth String ="
  e2e_wait_for "6  Sixth String  = E"
}

# Esc leaves the second string as it was, and a key typed a tenth of a second
# later is a key of its own, not Alt with it: it opens the third string.
row_esc_then_a_key_soon_after() {
  e2e_type 1
  e2e_wait_for "TUNING MENU"
  e2e_type 2
  e2e_wait_for "Second String ="
  e2e_bytes 1b
  sleep 0.1
  e2e_type 3a
  e2e_key Enter
  e2e_wait_for "3  Third String  = A"
  e2e_expect_screen_has "2  Second String = B"
}

row_keypad_enter_ends_the_root() {
  e2e_type 3d
  e2e_wait_for "Root = D"
  e2e_bytes "${KEYPAD_ENTER[@]}"
  e2e_wait_for "CHORD MENU 1   Chord: D  Major"
  e2e_wait_gone "Root ="
}

row_keypad_enter_and_minus_in_chord_menu_1() {
  e2e_type 3
  e2e_wait_for "CHORD MENU 1"
  e2e_bytes "${KEYPAD_ENTER[@]}" "${KEYPAD_MINUS[@]}"
  e2e_type 6
  e2e_wait_for "CHORD MENU 1   Chord: C  Major 7th"
}

row_keypad_enter_ends_the_indentation() {
  e2e_type ">5"
  e2e_wait_for "$INDENT_PROMPT 5"
  e2e_bytes "${KEYPAD_ENTER[@]}"
  e2e_wait_gone "$INDENT_PROMPT"
  e2e_expect_screen_lacks "5OM"
  e2e_type x
  e2e_expect_exit 0
  local indent
  indent="$(sed -n 8p "$E2E_DIR/KORVU.DAT" | tr -d '\r')"
  e2e_expect_eq "the indentation saved" "     " "$indent"
}

row_keypad_keys_echo_at_the_indentation_prompt() {
  e2e_type ">"
  e2e_wait_for "$INDENT_PROMPT"
  e2e_bytes "${KEYPAD_TEXT[@]}"
  e2e_wait_for "$INDENT_PROMPT 12+-*/.0123456789"
}

row_ctrl_a_at_the_mark_prompt() {
  e2e_type +
  e2e_wait_for "Cursor ="
  e2e_bytes "${CTRL_A[@]}"
  e2e_wait_gone "Cursor ="
  # The mark shows at the indentation prompt: now a blank, not the block.
  e2e_type ">"
  e2e_wait_for "$INDENT_PROMPT"
  e2e_expect_screen_lacks "$INDENT_PROMPT █"
}

for row in row_keypad_8_in_main_menu row_keypad_1_in_main_menu row_alt_x_in_main_menu \
  row_latin1_byte_then_2 row_mouse_report_in_main_menu row_apc_in_main_menu \
  row_late_title_tail_in_main_menu row_ctrl_s_then_2 \
  row_described_f4_in_main_menu row_esc_alone_at_a_string row_esc_then_a_key_soon_after \
  row_keypad_enter_ends_the_root \
  row_keypad_enter_and_minus_in_chord_menu_1 row_keypad_enter_ends_the_indentation \
  row_keypad_keys_echo_at_the_indentation_prompt row_ctrl_a_at_the_mark_prompt; do
  echo "$E2E_TERM: $row"
  e2e_start
  e2e_wait_for "CHOICE?"
  "$row"
  e2e_stop
done
e2e_pass
