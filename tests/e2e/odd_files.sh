#!/usr/bin/env bash
# What a user may have in the working directory never costs the run: a report
# file name that cannot be used is refused with its reason and the save menu
# comes back; a settings file that is no file starts the program on the
# defaults and is refused at exit, and one the exit cannot replace by a rename
# is written in place; a spooler that never ends is ended after
# its time limit, with the report in PRN, and one still running when a signal
# ends the program is ended with it; a PRN that cannot take the report, or
# that is the settings file under another name, is refused as a report file
# name is, and one that took it says so.
# Arguments: the binary, then the case: missing_dir, parent_dir, fifo_name,
# settings_name, settings_fifo, stuck_spooler, prn_read_only_dir, prn_fifo,
# prn_settings_link, settings_planted_fifo, settings_sticky_dir,
# spooler_on_term, spooler_on_break.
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

# With no spooler, "P" meets the PRN that cannot take the report: its name and
# the reason show, and any key brings the save menu back.
refused_prn() {
  e2e_wait_for "CHOICE?"
  e2e_type s
  e2e_wait_for "SAVE FRETBOARD MENU"
  e2e_type p
  e2e_wait_for "Cannot create PRN:"
  e2e_expect_row 11 "$1" 32
  e2e_type q
  e2e_wait_for "SAVE FRETBOARD MENU"
  e2e_wait_gone "Cannot create"
}

# The run with the spooler of bin, until the save menu prints.
print_with_own_spooler() {
  e2e_start_env "PATH=$E2E_ROOT/bin:$PATH" --
  e2e_wait_for "CHOICE?"
  e2e_type s
  e2e_wait_for "SAVE FRETBOARD MENU"
  e2e_type p
  e2e_wait_for "Printing..."
}

# A spooler that takes the job and stays, its pid in lp.pid.
install_staying_spooler() {
  mkdir "$E2E_ROOT/bin"
  printf '#!/bin/sh
echo $$ > "%s/lp.pid"
cat > /dev/null
exec sleep 1000
' "$E2E_ROOT" \
    >"$E2E_ROOT/bin/lp"
  chmod 755 "$E2E_ROOT/bin/lp"
}

# Root writes anywhere: the program runs as nobody then, and the scratch
# directories are open to it.
run_as_nobody() {
  [ "$(id -u)" = 0 ] || return 0
  local program="$E2E_BIN"
  E2E_BIN="$E2E_ROOT/as-nobody"
  printf '#!/bin/sh
exec %s --reuid=65534 --regid=65534 --clear-groups -- %q "$@"
' \
    "$(command -v setpriv)" "$program" >"$E2E_BIN"
  chmod 755 "$E2E_BIN" "$E2E_ROOT"
}

# The settings file of the defaults with the other spelling, as "5" and "X" leave it.
sharps_settings() {
  printf 'E B G D A E \r\nFALSE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n        \r\n'
}

# Gone, or ended and left for its new parent to reap.
spooler_gone() {
  local state
  state="$(ps -o stat= -p "$1" 2>/dev/null)"
  [ -z "$state" ] || [ "${state#Z}" != "$state" ]
}

case "$case_name" in
  prn_read_only_dir)
    run_as_nobody
    mkdir "$E2E_ROOT/nolp"
    chmod 555 "$E2E_DIR"
    e2e_start_env "PATH=$E2E_ROOT/nolp" --
    refused_prn "Permission denied"
    [ ! -e "$E2E_DIR/PRN" ] || e2e_fail "PRN was made"
    e2e_type r
    e2e_wait_for "MAIN MENU"
    e2e_pass
    ;;
  prn_settings_link)
    # The report would go into the settings file, and the exit replace it.
    mkdir "$E2E_ROOT/nolp"
    ln -s KORVU.DAT "$E2E_DIR/PRN"
    e2e_start_env "PATH=$E2E_ROOT/nolp" --
    refused_prn "It holds the settings"
    e2e_type r
    e2e_wait_for "MAIN MENU"
    e2e_expect_screen_lacks "Printed to the file PRN"
    e2e_type x
    e2e_expect_exit 0
    [ -L "$E2E_DIR/PRN" ] || e2e_fail "PRN is no longer the link"
    cmp -s <(printf 'E B G D A E \r\nTRUE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n        \r\n') \
      "$E2E_DIR/KORVU.DAT" || e2e_fail "KORVU.DAT: $(od -c "$E2E_DIR/KORVU.DAT" | head -n 12)"
    ;;
  prn_fifo)
    mkdir "$E2E_ROOT/nolp"
    mkfifo "$E2E_DIR/PRN"
    e2e_start_env "PATH=$E2E_ROOT/nolp" --
    refused_prn "Not a regular file"
    [ -p "$E2E_DIR/PRN" ] || e2e_fail "PRN is no longer the FIFO"
    # Once PRN can take it, the report goes there and the next menu says so.
    rm "$E2E_DIR/PRN"
    e2e_type p
    e2e_wait_for "MAIN MENU"
    e2e_expect_row 17 "CHOICE?      Printed to the file PRN" 32
    grep -q "KORVU 1.1" "$E2E_DIR/PRN" || e2e_fail "the report is not in PRN"
    e2e_type 5
    e2e_wait_for "(Sharps)"
    e2e_expect_screen_lacks "Printed to the file PRN"
    e2e_type x
    e2e_expect_exit 0
    ;;
  spooler_on_term | spooler_on_break)
    install_staying_spooler
    print_with_own_spooler
    for _ in $(seq 50); do
      [ -s "$E2E_ROOT/lp.pid" ] && break
      sleep 0.1
    done
    spooler="$(cat "$E2E_ROOT/lp.pid")"
    if [ "$case_name" = spooler_on_term ]; then
      e2e_signal TERM
      e2e_expect_exit 143
    else
      e2e_key C-c
      e2e_expect_exit 130
    fi
    for _ in $(seq 50); do
      spooler_gone "$spooler" && break
      sleep 0.1
    done
    spooler_gone "$spooler" || e2e_fail "the spooler was left running"
    e2e_pass
    ;;
  settings_fifo)
    mkfifo "$E2E_DIR/KORVU.DAT"
    e2e_start
    e2e_wait_for "MAIN MENU     Chromatic Scale (Flats)"
    e2e_type x
    e2e_expect_exit 22
    e2e_expect_screen_has "korvu: run-time error 22: cannot replace KORVU.DAT: not a regular"
    [ -p "$E2E_DIR/KORVU.DAT" ] || e2e_fail "KORVU.DAT is no longer the FIFO"
    ;;
  settings_planted_fifo)
    # A FIFO put, while the program runs, where its temporary settings file
    # could be expected: the exit neither waits for it nor uses it.
    e2e_start
    e2e_wait_for "MAIN MENU"
    planted="$E2E_DIR/KORVU.DAT.$(cat "$E2E_PID_FILE").tmp"
    mkfifo "$planted"
    e2e_type 5
    e2e_wait_for "(Sharps)"
    e2e_type x
    e2e_expect_exit 0
    [ -p "$planted" ] || e2e_fail "the FIFO is gone"
    cmp -s <(sharps_settings) "$E2E_DIR/KORVU.DAT" ||
      e2e_fail "KORVU.DAT: $(od -c "$E2E_DIR/KORVU.DAT" | head -n 12)"
    ;;
  settings_sticky_dir)
    # In a sticky directory only its owner may rename over another user's
    # file: one the user may write takes the settings in place, its owner kept.
    sharps_settings | sed 's/FALSE/TRUE/' >"$E2E_DIR/KORVU.DAT"
    chmod 666 "$E2E_DIR/KORVU.DAT"
    chmod 1777 "$E2E_DIR"
    owner="$(stat -c %u "$E2E_DIR/KORVU.DAT")"
    run_as_nobody
    e2e_start
    e2e_wait_for "MAIN MENU"
    e2e_type 5
    e2e_wait_for "(Sharps)"
    e2e_type x
    e2e_expect_exit 0
    cmp -s <(sharps_settings) "$E2E_DIR/KORVU.DAT" ||
      e2e_fail "KORVU.DAT: $(od -c "$E2E_DIR/KORVU.DAT" | head -n 12)"
    e2e_expect_eq "the owner of KORVU.DAT" "$owner" "$(stat -c %u "$E2E_DIR/KORVU.DAT")"
    for entry in "$E2E_DIR"/* "$E2E_DIR"/.[!.]*; do
      [ -e "$entry" ] && [ "$entry" != "$E2E_DIR/KORVU.DAT" ] && e2e_fail "$(basename "$entry") left behind"
    done
    ;;
  stuck_spooler)
    mkdir "$E2E_ROOT/bin"
    printf '#!/bin/sh\ncat > /dev/null\nexec sleep 100000\n' >"$E2E_ROOT/bin/lp"
    chmod 755 "$E2E_ROOT/bin/lp"
    print_with_own_spooler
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
