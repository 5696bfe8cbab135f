#!/usr/bin/env bash
# A free set of notes built key by key on the real terminal: added, removed,
# respelled by note entry, emptied, and kept in the settings file.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start
e2e_wait_for "MAIN MENU"
e2e_type 4
e2e_wait_for "NOTES MENU"
e2e_expect_row 9 "A-G  ADD/DELETE a Note" 32
e2e_expect_row 14 "CHOICE?" 32

for letter in c e g; do
  e2e_type "$letter"
  e2e_wait_for "Note to Add/Delete = "
  e2e_key Enter
  e2e_wait_gone "Note to Add/Delete = "
done
e2e_expect_row 4 "Notes:     C E G " 32
e2e_expect_row 1 "     E   .   .   G   .   E "

e2e_type e
e2e_key Enter
e2e_wait_gone "Notes:     C E G"
e2e_expect_row 4 "Notes:     C G " 32
e2e_type 'd#'
e2e_wait_for "Notes:     C G Eb"

e2e_type -
e2e_wait_gone "Notes:     C"
e2e_expect_row 1 "     .   .   .   .   .   . "
e2e_type 'fb'
e2e_wait_for "Notes:     E"
e2e_expect_row 4 "Notes:     E " 32

e2e_type R
e2e_wait_for "MAIN MENU"
e2e_type X
e2e_expect_exit 0
line="$(sed -n 7p "$E2E_DIR/KORVU.DAT")"
e2e_expect_eq "free notes in KORVU.DAT" $'E \r' "$line"
e2e_pass
