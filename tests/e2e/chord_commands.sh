#!/usr/bin/env bash
# korvu shapes, name, chords and sheet from the built binary with no terminal:
# the README's pictures are the program's own, every picture is well-formed
# and renders (also as PDF), a sheet holds the charts asked for on the page
# asked for, and a wrong command line gets status 2, one line, empty stdout.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

docs="$(dirname "$0")/../../docs"

run_to() {
  local out="$1"
  shift
  E2E_STATUS=0
  (cd "$E2E_DIR" && env -u TERM "$E2E_BIN" "$@") </dev/null >"$out" 2>"$E2E_ROOT/stderr" ||
    E2E_STATUS=$?
  E2E_STDERR="$(cat "$E2E_ROOT/stderr")"
}

# Done means: open C among the first three, Am7 first and C6/A later, I to vii°.
run_to "$E2E_ROOT/c.txt" shapes c
head -n 3 "$E2E_ROOT/c.txt" | grep -q '^x32010 ' || e2e_fail "x32010 is not among the first three: $(head -n 3 "$E2E_ROOT/c.txt")"
run_to "$E2E_ROOT/name.txt" name x02010
e2e_expect_eq "first name of x02010" "Am7" "$(head -n 1 "$E2E_ROOT/name.txt" | cut -d' ' -f1)"
grep -q '^C6/A ' "$E2E_ROOT/name.txt" || e2e_fail "C6/A is not among the names of x02010"
run_to "$E2E_ROOT/chords.txt" chords c major
e2e_expect_eq "numerals of C major" "I ii iii IV V vi vii°" "$(cut -d' ' -f1 "$E2E_ROOT/chords.txt" | paste -sd ' ')"

# The README's pictures.
run_to "$E2E_ROOT/cmaj7.svg" shapes Cmaj7 --svg --limit 6
cmp -s "$docs/cmaj7-shapes.svg" "$E2E_ROOT/cmaj7.svg" ||
  e2e_fail "docs/cmaj7-shapes.svg is not what 'korvu shapes Cmaj7 --svg --limit 6' draws"
run_to "$E2E_ROOT/sheet.svg" sheet "key a minor-pentatonic --from 5 --to 8" "chord e 7" \
  "shapes am --limit 3" "chords c major" --quiz
cmp -s "$docs/worksheet.svg" "$E2E_ROOT/sheet.svg" ||
  e2e_fail "docs/worksheet.svg is not what the README's korvu sheet draws"

# Pictures: well-formed, rendered, and a sheet as large as its page with one
# picture a chart.
pictures=(
  "shapes Cmaj7 --svg"
  "shapes a13 --svg --degrees --inversions"
  "shapes c --svg --names --tuning bass"
  "chords f# harmonic --svg --quiz"
  "sheet chord\ e\ 7 --page letter"
  "sheet shapes\ c\ --names"
  "sheet 'key a --tuning \"D A D G B E\"' \"shapes c --tuning 'D A D G B E'\""
)
for args in "${pictures[@]}"; do
  eval "run_to \"\$E2E_ROOT/p.svg\" $args"
  e2e_expect_eq "status of $args" 0 "$E2E_STATUS"
  xmllint --noout "$E2E_ROOT/p.svg" || e2e_fail "$args: not well-formed"
  rsvg-convert "$E2E_ROOT/p.svg" >"$E2E_ROOT/p.png" || e2e_fail "$args: does not render"
done
for page in "a4 210mm 297mm" "letter 215.9mm 279.4mm"; do
  read -r name width height <<<"$page"
  for count in 1 3 6; do
    charts=()
    for ((i = 0; i < count; i++)); do charts+=("shapes g --limit 2"); done
    run_to "$E2E_ROOT/s.svg" sheet "${charts[@]}" --page "$name" --columns 3 --quiz
    e2e_expect_eq "status of a $name sheet of $count" 0 "$E2E_STATUS"
    xmllint --noout "$E2E_ROOT/s.svg" || e2e_fail "$name sheet of $count: not well-formed"
    e2e_expect_eq "pictures on a $name sheet of $count" "$((count + 1))" "$(grep -c '<svg ' "$E2E_ROOT/s.svg")"
    grep -q "width=\"$width\" height=\"$height\"" "$E2E_ROOT/s.svg" ||
      e2e_fail "$name sheet: not $width by $height"
    rsvg-convert -f pdf "$E2E_ROOT/s.svg" >"$E2E_ROOT/s.pdf" || e2e_fail "$name sheet: no PDF"
    head -c 5 "$E2E_ROOT/s.pdf" | grep -q '%PDF-' || e2e_fail "$name sheet: the PDF is no PDF"
  done
done

# Wrong command lines and chords that are none.
wrong=(
  "2|shapes|korvu shapes: a chord is needed"
  "2|shapes c --span 9|korvu shapes: --span takes"
  "2|shapes c --names|korvu shapes: --names puts the notes' names in the boxes' dots: it needs --svg"
  "2|shapes c --degrees|korvu shapes: --degrees puts the degrees in the boxes' dots: it needs --svg"
  "2|name c h|korvu name: 'h' is no note"
  "2|chords c blues|korvu chords: chords are built on a scale of seven notes"
  "2|sheet|korvu sheet: sheet takes 1 to 24 charts"
  "2|sheet --page a5 x|korvu sheet: --page takes a4 or letter"
  "2|sheet shapes\ h|korvu sheet: chart 1 ('shapes h'): 'h' is no chord: a root and a type"
  "2|sheet key\ c\ nonsense|korvu sheet: chart 1 ('key c nonsense'): unknown scale type"
  "2|sheet 'key a --tuning \"D A'|korvu sheet: chart 1 ('key a --tuning \"D A'): a double quote is left open"
  "1|name c db|korvu name: C Db make no chord of the vocabulary"
  "1|shapes c7 --from 5 --to 5|korvu shapes: no playable shape of C7 on frets 5 to 5"
)
for w in "${wrong[@]}"; do
  IFS='|' read -r status args message <<<"$w"
  eval "run_to \"\$E2E_ROOT/w.txt\" $args"
  e2e_expect_eq "status of $args" "$status" "$E2E_STATUS"
  [ -s "$E2E_ROOT/w.txt" ] && e2e_fail "$args: wrote on standard output"
  e2e_expect_eq "lines on stderr of $args" 1 "$(printf '%s\n' "$E2E_STDERR" | wc -l)"
  [[ $E2E_STDERR == "$message"* ]] || e2e_fail "$args: '$E2E_STDERR' is not '$message...'"
done
[ -e "$E2E_DIR/KORVU.DAT" ] && e2e_fail "a chord command wrote a settings file"
e2e_pass
