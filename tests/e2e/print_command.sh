#!/usr/bin/env bash
# korvu print writes one chart to standard output with no terminal at all:
# the Key menu's disk report of A-flat natural minor line for line, the
# README's picture, SVG pictures that xmllint accepts and rsvg-convert
# renders, for any neck, tuning and spelling too, help on standard output,
# and for every wrong command line status 2, one message and nothing on
# standard output. The settings file is read and never written.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

golden="$(dirname "$0")/../golden/ab-minor-disk-report.txt"

# Standard input and output are no terminals here, and there is no TERM.
print_to() {
  local out="$1"
  shift
  E2E_STATUS=0
  (cd "$E2E_DIR" && env -u TERM "$E2E_BIN" print "$@") </dev/null >"$out" 2>"$E2E_ROOT/stderr" ||
    E2E_STATUS=$?
  E2E_STDERR="$(cat "$E2E_ROOT/stderr")"
}

# A table's spelling asked for gives the menus' report; by itself the key
# spells its own notes.
print_to "$E2E_ROOT/ab.txt" key Ab minor --flats
e2e_expect_eq "status of key Ab minor" 0 "$E2E_STATUS"
e2e_expect_eq "errors of key Ab minor" "" "$E2E_STDERR"
cmp -s "$golden" "$E2E_ROOT/ab.txt" || e2e_fail "key Ab minor: $(diff "$golden" "$E2E_ROOT/ab.txt")"
print_to "$E2E_ROOT/d.txt" key d major
grep -q '^Notes:     D E F#G A B C#' "$E2E_ROOT/d.txt" || e2e_fail "key d major: $(cat "$E2E_ROOT/d.txt")"
[ -e "$E2E_DIR/KORVU.DAT" ] && e2e_fail "print wrote a settings file"

# The README's picture is the program's own.
print_to "$E2E_ROOT/g7.svg" chord g 7 --svg
cmp -s "$(dirname "$0")/../../docs/g7.svg" "$E2E_ROOT/g7.svg" ||
  e2e_fail "docs/g7.svg is not what 'korvu print chord g 7 --svg' draws"

# A settings file is read, and left as it was.
printf 'E B G D A D \r\nTRUE\r\nC \r\nMajor\r\nC \r\nMajor\r\n\r\n        \r\n' >"$E2E_DIR/KORVU.DAT"
touch -d '2020-01-01 00:00' "$E2E_DIR/KORVU.DAT"
cp -p "$E2E_DIR/KORVU.DAT" "$E2E_ROOT/settings.before"
print_to "$E2E_ROOT/chromatic.txt"
e2e_expect_eq "status with a settings file" 0 "$E2E_STATUS"
e2e_expect_eq "tuning from the settings file" "Tuning:    D A D G B E " \
  "$(sed -n 4p "$E2E_ROOT/chromatic.txt")"
grep -q $'\r' "$E2E_ROOT/chromatic.txt" && e2e_fail "the text has carriage returns"
cmp -s "$E2E_ROOT/settings.before" "$E2E_DIR/KORVU.DAT" || e2e_fail "KORVU.DAT changed"
[ "$E2E_DIR/KORVU.DAT" -nt "$E2E_ROOT/settings.before" ] && e2e_fail "KORVU.DAT was rewritten"

# chart.svg is well-formed and a renderer draws it; $1 names the case.
expect_drawable() {
  xmllint --noout "$E2E_ROOT/chart.svg" 2>"$E2E_ROOT/xmllint" ||
    e2e_fail "xmllint on '$1': $(cat "$E2E_ROOT/xmllint")"
  rsvg-convert -o "$E2E_ROOT/chart.png" "$E2E_ROOT/chart.svg" 2>"$E2E_ROOT/rsvg" ||
    e2e_fail "rsvg-convert on '$1': $(cat "$E2E_ROOT/rsvg")"
}

# Pictures: well-formed XML, rendered, one circle for every marked cell of the
# text's open row and frets 1 to 12.
marked_cells() {
  awk 'function count(row) { for (c = 6; c <= 26; c += 4) if (substr(row, c, 2) != ". ") n++ }
       $0 == "     ======================" { top = NR; count(above) }
       top && NR > top && NR < top + 24 && (NR - top) % 2 == 1 { count($0) }
       { above = $0 }
       END { print n + 0 }' "$1"
}
svg_cases=(
  "chord g 7"
  "chord g 7 --degrees"
  "key Ab minor --degrees"
  "key f# blues --sharps --left-hand"
  "notes c e g bb"
  "--tuning Eb_Ab_Db_Gb_Bb_Eb"
  ""
)
for case in "${svg_cases[@]}"; do
  # shellcheck disable=SC2206  # each case is split into its words on purpose
  words=($case)
  words=("${words[@]//_/ }")
  print_to "$E2E_ROOT/chart.svg" "${words[@]}" --svg
  e2e_expect_eq "status of '$case --svg'" 0 "$E2E_STATUS"
  expect_drawable "$case"
  [ "$(head -c 8 "$E2E_ROOT/chart.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    e2e_fail "rsvg-convert made no PNG of '$case'"
  text_words=("${words[@]}")
  [ ${#words[@]} -gt 0 ] && [ "${words[-1]}" = --degrees ] && unset 'text_words[-1]'
  print_to "$E2E_ROOT/chart.txt" "${text_words[@]}"
  e2e_expect_eq "circles of '$case'" "$(marked_cells "$E2E_ROOT/chart.txt")" \
    "$(grep -c '<circle class="note' "$E2E_ROOT/chart.svg")"
done

# Any neck, tuning and spelling: the picture and the text of the same frets,
# one circle for every marked cell of the text, whatever the strings.
# The row above the neck's top holds notes above the nut; a window's names its strings.
all_marked_cells() {
  awk 'seen && /^[ 0-9][0-9]/ { for (i = 2; i <= NF; i++) if ($i != ".") n++ }
       seen && /^     =/ { n += open }
       seen && /^     [^-=]/ { open = 0; for (i = 1; i <= NF; i++) if ($i != ".") open++ }
       /^$/ && !seen { seen = 1 }
       END { print n + 0 }' "$1"
}
neck_cases=(
  "key a minor-pentatonic --from 5 --to 8"
  "chord F#m7b5 --degrees --frets 12"
  "chord g 7 --capo 3 --frets 12"
  "chord g 7 --capo 12 --frets 12"
  "key e minor-pentatonic --tuning bass --frets 24"
  "key c major --tuning 7-string --frets 15"
  "key d dorian --tuning 8-string --frets 12"
  "chord c 13 --tuning ukulele --frets 12 --spell key"
  "formula a 1 b3 4 5 b7 --frets 12 --degrees"
  "notes c e g --root c --degrees --frets 12"
  "key ab harmonic --spell key --frets 12"
  "key g --tuning bass5 --from 3 --to 9"
)
for case in "${neck_cases[@]}"; do
  # shellcheck disable=SC2206  # each case is split into its words on purpose
  words=($case)
  print_to "$E2E_ROOT/chart.svg" "${words[@]}" --svg
  e2e_expect_eq "status of '$case --svg'" 0 "$E2E_STATUS"
  expect_drawable "$case"
  print_to "$E2E_ROOT/chart.txt" "${words[@]}"
  e2e_expect_eq "status of '$case'" 0 "$E2E_STATUS"
  e2e_expect_eq "circles of '$case'" "$(all_marked_cells "$E2E_ROOT/chart.txt")" \
    "$(grep -c '<circle class="note' "$E2E_ROOT/chart.svg")"
done

# Help on standard output; a failed write of it is an error.
print_to "$E2E_ROOT/help.txt" --help
e2e_expect_eq "status of --help" 0 "$E2E_STATUS"
grep -q '^Usage: korvu print' "$E2E_ROOT/help.txt" || e2e_fail "--help: $(head -3 "$E2E_ROOT/help.txt")"
print_to "$E2E_ROOT/h.txt" key c -h
cmp -s "$E2E_ROOT/help.txt" "$E2E_ROOT/h.txt" || e2e_fail "-h is not --help"
E2E_STATUS=0
(cd "$E2E_DIR" && "$E2E_BIN" print --help) >/dev/full 2>"$E2E_ROOT/stderr" || E2E_STATUS=$?
[ "$E2E_STATUS" -ne 0 ] || e2e_fail "a failed write of --help ended with status 0"
grep -q 'standard output' "$E2E_ROOT/stderr" || e2e_fail "no message for a failed write of --help"

# Wrong command lines: status 2, one line naming the fault, nothing on stdout.
bad_cases=(
  "scale c|unknown view 'scale'"
  "key|key needs a tonic"
  "key h|tonic 'h' is not a note name"
  "key c dorianx|unknown scale type 'dorianx'"
  "chord c sus5|unknown chord type 'sus5'"
  "notes c d e f g a b c# d# f# g# a# b|at most twelve"
  "--tuning E_A_D|or 4 to 8 note names, the lowest string first"
  "--tuning E_A_D_G_B_E_A_D_G|or 4 to 8 note names, the lowest string first"
  "--tuning E_A_D_G_B_H|'H' is not a note name"
  "--tuning lute|--tuning takes a tuning's name (standard,"
  "--indent 25|from 0 to 24"
  "--svg --degrees|--degrees needs a key or a chord view"
  "notes c --svg --degrees|--degrees needs a key or a chord view"
  "--frets 25|--frets takes the last fret shown from 1 to 24"
  "--from 9 --to 4|--from 9 lies above the last fret shown, 4"
  "--to 20 --frets 12|the window 1 to 20 is wider than the neck shown"
  "--capo 0|--capo takes a fret from 1 to 12"
  "--capo 12 --frets 24|--capo 12 leaves 12 frets above it, not 24 (--frets)"
  "--spell key|--spell key needs a key"
  "key c --root c|--root gives the notes view a root"
  "formula a 1 q|formula: 'q' is not a degree"
  "--color|unknown option '--color'"
)
for entry in "${bad_cases[@]}"; do
  case="${entry%%|*}"
  message="${entry#*|}"
  # shellcheck disable=SC2206  # each case is split into its words on purpose
  words=($case)
  words=("${words[@]//_/ }")
  print_to "$E2E_ROOT/bad.out" "${words[@]}"
  e2e_expect_eq "status of '$case'" 2 "$E2E_STATUS"
  e2e_expect_eq "standard output of '$case'" 0 "$(wc -c <"$E2E_ROOT/bad.out")"
  e2e_expect_eq "lines on standard error of '$case'" 1 "$(wc -l <"$E2E_ROOT/stderr")"
  grep -qF -- "korvu print: " <<<"$E2E_STDERR" || e2e_fail "message of '$case': $E2E_STDERR"
  grep -qF -- "$message" <<<"$E2E_STDERR" || e2e_fail "message of '$case': $E2E_STDERR"
done
e2e_pass
