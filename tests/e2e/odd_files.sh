#!/usr/bin/env bash
# What a user may have in the working directory never costs the run: a report
# file name that cannot be used is refused with its reason and the save menu
# comes back; a settings file that is no file starts the program on the
# defaults and is refused at exit; a spooler that never ends is ended after
# its time limit, with the report in PRN.
# Arguments: the binary, then the case: missing_dir, parent_dir, fifo_name,
# settings_name, settings_fifo, stuck_spooler.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
case_name="$2"

# The name is typed, Enter; the reason shows; any key brings the save menu back,
# where "R" and "X" end the run with the settings written.
refused_name() {
  e2e_start
  e2e_type_file_name "$1"
  e2e_key Enter
  e2e_wait_for "Cannot create $2:"
  e2e_expect_row 11 "$3" 32
  e2e_expect_screen_lacks "Overwrite"
  e2e_type q
  e2e_wait_for "SAVE FRETBOARD MENU"
  e2e_wait_gone "Cannot create"
  e2e_type d
  e2e_wait_for "File Name:"
}

case "$case_name" in
  missing_dir)
    mkdir "$E2E_DIR/out"
    refused_name out/c.txt OUT/C.TXT "No such file or directory"
    ;;
  parent_dir)
    refused_name .. .. "Is a directory"
    ;;
  fifo_name)
    mkfifo "$E2E_DIR/PIPE"
    refused_name pipe PIPE "Not a regular file"
    ;;
  settings_name)
    printf 'keep me' >"$E2E_DIR/KORVU.DAT"
    refused_name korvu.dat KORVU.DAT "It holds the settings"
    ;;
esac

case "$case_name" in
  settings_fifo)
    mkfifo "$E2E_DIR/KORVU.DAT"
    e2e_start
    e2e_wait_for "MAIN MENU     Chromatic Scale (Flats)"
    e2e_type x
    e2e_expect_exit 22
    e2e_expect_screen_has "korvu: run-time error 22: cannot replace KORVU.DAT: not a regular"
    [ -p "$E2E_DIR/KORVU.DAT" ] || e2e_fail "KORVU.DAT is no longer the FIFO"
    ;;
  stuck_spooler)
    mkdir "$E2E_ROOT/bin"
    printf '#!/bin/sh\ncat > /dev/null\nexec sleep 100000\n' >"$E2E_ROOT/bin/lp"
    chmod 755 "$E2E_ROOT/bin/lp"
    e2e_start_env "PATH=$E2E_ROOT/bin:$PATH" --
    e2e_wait_for "CHOICE?"
    e2e_type s
    e2e_wait_for "SAVE FRETBOARD MENU"
    e2e_type p
    e2e_wait_for "Printing..."
    e2e_wait_for "MAIN MENU"
    grep -q "KORVU 1.1" "$E2E_DIR/PRN" || e2e_fail "the report is not in PRN"
    e2e_type x
    e2e_expect_exit 0
    ;;
  *)
    # Asked again: another name is saved, then the run ends well.
    e2e_type new.txt
    e2e_key Enter
    e2e_wait_for "MAIN MENU"
    e2e_type x
    e2e_expect_exit 0
    [ -s "$E2E_DIR/NEW.TXT" ] || e2e_fail "the report was not written"
    ;;
esac
[ -e "$E2E_DIR/KORVU.DAT" ] || e2e_fail "no KORVU.DAT"
e2e_pass
