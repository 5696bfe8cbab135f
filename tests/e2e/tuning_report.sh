#!/usr/bin/env bash
# Retune a string, save the chart to a disk file and print it through the
# spooler; both outputs are checked byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# A stand-in spooler first on PATH: it keeps each job and talks on both outputs,
# which must not reach the screen.
mkdir "$E2E_ROOT/bin"
cat >"$E2E_ROOT/bin/lp" <<EOF
#!/bin/sh
cat >> '$E2E_ROOT/printed'
echo SPOOLER-NOISE
echo SPOOLER-NOISE >&2
EOF
chmod 755 "$E2E_ROOT/bin/lp"

e2e_start_env "PATH=$E2E_ROOT/bin:/usr/bin:/bin" --
e2e_wait_for "MAIN MENU"
e2e_type 1
e2e_wait_for "TUNING MENU"
e2e_expect_row 14 "6  Sixth String  = E " 32
e2e_sixth_string_to_d
e2e_expect_row 3 "  1 │Eb  Bb  Eb  Ab  C   F │   Tuning:    D A D G B E "
e2e_expect_row 1 "     D   A   D   G   B   E "

e2e_type s
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type d
e2e_wait_for "File Name:"
e2e_type drop.txt
e2e_key Enter
e2e_wait_for "TUNING MENU"

e2e_type S
e2e_wait_for "SAVE FRETBOARD MENU"
e2e_type P
e2e_wait_for "TUNING MENU"
e2e_expect_screen_lacks "SPOOLER-NOISE"

# The disk report of the chromatic scale in flats on this tuning; printed, it
# starts with an empty line, every line is indented and a page eject replaces
# the five empty lines at the end.
golden="$(dirname "$0")/../golden/drop-d-chromatic-disk-report.txt"
sed 's/$/\r/' "$golden" >"$E2E_ROOT/disk.expected"
{
  printf '\r\n'
  head -n -5 "$golden" | sed -e 's/^./        &/' -e 's/$/\r/'
  printf '\f\r'
} >"$E2E_ROOT/printed.expected"

# Both are written out as soon as they are saved, while the program runs on.
[ -f "$E2E_DIR/DROP.TXT" ] || e2e_fail "no report file DROP.TXT"
cmp -s "$E2E_ROOT/disk.expected" "$E2E_DIR/DROP.TXT" ||
  e2e_fail "DROP.TXT differs: $(cmp "$E2E_ROOT/disk.expected" "$E2E_DIR/DROP.TXT" 2>&1)"
[ -f "$E2E_ROOT/printed" ] || e2e_fail "the spooler was given no job"
cmp -s "$E2E_ROOT/printed.expected" "$E2E_ROOT/printed" ||
  e2e_fail "the print job differs: $(cmp "$E2E_ROOT/printed.expected" "$E2E_ROOT/printed" 2>&1)"
[ -e "$E2E_DIR/PRN" ] && e2e_fail "the report went to PRN although the spooler took it"

e2e_type r
e2e_wait_for "MAIN MENU"
e2e_type x
e2e_expect_exit 0
cmp -s "$E2E_ROOT/disk.expected" "$E2E_DIR/DROP.TXT" || e2e_fail "DROP.TXT changed at exit"
e2e_pass
