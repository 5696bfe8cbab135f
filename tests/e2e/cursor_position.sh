#!/usr/bin/env bash
# The terminal's cursor, hidden, stands on the entry block of every prompt: where
# the next key's echo goes, as the console's cursor does.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_start

# keys (t:TEXT typed, k:NAME a tmux key) | what the screen then shows | COLUMN,ROW
steps=(
  "|CHOICE?|41,17"
  "t:1|TUNING MENU|41,20"
  "t:6|Sixth String =|47,20"
  "t:d|Sixth String = D|48,20"
  "k:Enter|6  Sixth String  = D|41,20"
  "t:r|MAIN MENU|41,17"
  "t:2|KEY MENU|41,18"
  "t:a|Tonic = A|41,18"
  "k:Enter|Key: A|41,18"
  "t:r|MAIN MENU|41,17"
  "t:3|CHORD MENU 1|41,23"
  "t:m|CHORD MENU 2|41,16"
  "t:c|Root = C|40,16"
  "k:Enter|CHORD MENU 2|41,16"
  "t:r|CHORD MENU 1|41,23"
  "t:r|MAIN MENU|41,17"
  "t:4|NOTES MENU|41,14"
  "t:g|Note to Add/Delete = G|54,14"
  "k:Enter|Notes:     G|41,14"
  "t:r|MAIN MENU|41,17"
  "t:s|SAVE FRETBOARD MENU|41,13"
  "t:d|File Name:|43,9"
  "t:AB|File Name: AB|45,9"
  "k:BSpace|File Name: A|44,9"
  "k:Enter|MAIN MENU|41,17"
  "t:+|Cursor =|42,17"
  "t:x|MAIN MENU|41,17"
  "t:>|Spaces to Indent (0-24) = x|58,17"
  "t:2|Spaces to Indent (0-24) = 2|59,17"
  "k:Enter|MAIN MENU|41,17"
)
for step in "${steps[@]}"; do
  IFS='|' read -r keys text at <<<"$step"
  case $keys in
    t:*) e2e_type "${keys#t:}" ;;
    k:*) e2e_key "${keys#k:}" ;;
  esac
  e2e_wait_for "$text"
  e2e_wait_cursor "$at"
done
e2e_type x
e2e_expect_exit 0
e2e_pass
