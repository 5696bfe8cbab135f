#!/usr/bin/env bash
# Everything a user sets survives into the next run through KORVU.DAT: the
# tuning, the spelling, the key, the chord, the free notes and the printed
# report's indentation. The file's bytes are checked after each exit, and once
# more after a run on the file as an editor saved it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# A stand-in spooler first on PATH keeps each printed job.
mkdir "$E2E_ROOT/bin"
cat >"$E2E_ROOT/bin/lp" <<EOF
#!/bin/sh
cat >> '$E2E_ROOT/printed'
EOF
chmod 755 "$E2E_ROOT/bin/lp"

expected_file() {
  printf 'E B G D A D \r\nFALSE\r\nF#\r\nMinor (Harmonic)\r\nG#\r\nMinor 7th\r\nC A#\r\n   \r\n'
}

expect_settings_file() {
  [ -f "$E2E_DIR/KORVU.DAT" ] || e2e_fail "no KORVU.DAT $1"
  cmp -s <(expected_file) "$E2E_DIR/KORVU.DAT" ||
    e2e_fail "KORVU.DAT $1: $(od -c "$E2E_DIR/KORVU.DAT" | head -n 12)"
  local entry
  for entry in "$E2E_DIR"/* "$E2E_DIR"/.[!.]*; do
    [ -e "$entry" ] && [ "$entry" != "$E2E_DIR/KORVU.DAT" ] &&
      e2e_fail "$(basename "$entry") left in the working directory $1"
  done
}

e2e_start_env "PATH=$E2E_ROOT/bin:/usr/bin:/bin" --
e2e_wait_for "MAIN MENU"
[ -e "$E2E_DIR/KORVU.DAT" ] && e2e_fail "KORVU.DAT exists before the first exit"

# The sixth string down to D.
e2e_type 1
e2e_wait_for "TUNING MENU"
e2e_sixth_string_to_d
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type 5
e2e_wait_for "Chromatic Scale (Sharps)"

e2e_type 2
e2e_wait_for "KEY MENU"
e2e_type 'f#3'
e2e_wait_for "Key: F# Minor (Harmonic)"
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type 3
e2e_wait_for "CHORD MENU 1"
e2e_type 'g#4'
e2e_wait_for "Chord: G# Minor 7th"
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type 4
e2e_wait_for "NOTES MENU"
e2e_type c
e2e_key Enter
e2e_type 'a#'
e2e_wait_for "Notes:     C A#"
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type '>'
e2e_wait_for "Spaces to Indent (0-24) ="
e2e_type 3
e2e_key Enter
e2e_wait_gone "Spaces to Indent"

e2e_type x
e2e_expect_exit 0
expect_settings_file "after the first run"

# The second run starts where the first one ended.
e2e_stop
e2e_start_env "PATH=$E2E_ROOT/bin:/usr/bin:/bin" --
e2e_wait_for "MAIN MENU"
e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Sharps)" 32
e2e_expect_row 3 "Tuning:    D A D G B E " 32
e2e_expect_row 1 "     D   A   D   G   B   E "

e2e_type 2
e2e_wait_for "KEY MENU"
e2e_expect_row 7 "KEY MENU    Key: F# Minor (Harmonic)" 32
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type 3
e2e_wait_for "CHORD MENU 1"
e2e_expect_row 7 "CHORD MENU 1   Chord: G# Minor 7th" 32
e2e_type r
e2e_wait_for "MAIN MENU"

e2e_type 4
e2e_wait_for "NOTES MENU"
e2e_expect_row 4 "Notes:     C A# " 32
e2e_type r
e2e_wait_for "MAIN MENU"

# The printed report's lines begin with the three spaces entered last time.
e2e_type s
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type p
e2e_wait_for "MAIN MENU"
[ -f "$E2E_ROOT/printed" ] || e2e_fail "the spooler was given no job"
e2e_expect_eq "the printed report's first lines" \
  "$(printf '\r\n   --------------------------------------\r\n   KORVU 1.1\r')" \
  "$(head -n 3 "$E2E_ROOT/printed")"

e2e_type x
e2e_expect_exit 0
expect_settings_file "after the second run"

# The same settings as an editor may save them, with line feeds alone, small
# letters and a byte-order mark: the run starts on them all, and its exit
# writes them back in the program's own form.
e2e_stop
printf '\xef\xbb\xbfe b g d a d\nFALSE\nf#\nMinor (Harmonic)\ng#\nMinor 7th\nc a#\n   \n' \
  >"$E2E_DIR/KORVU.DAT"
e2e_start_env "PATH=$E2E_ROOT/bin:/usr/bin:/bin" --
e2e_wait_for "MAIN MENU"
e2e_expect_row 7 "MAIN MENU     Chromatic Scale (Sharps)" 32
e2e_expect_row 3 "Tuning:    D A D G B E " 32
e2e_type x
e2e_expect_exit 0
expect_settings_file "after an editor's save"
e2e_pass
