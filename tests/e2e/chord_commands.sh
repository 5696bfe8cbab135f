#!/usr/bin/env bash
# korvu shapes, name, chords, sheet, progression and play from the built
# binary with no terminal:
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
# The first shape a chord book gives, and the first name a shape or notes get.
firsts=(
  "c|x32010" "a|x02220" "g|320003" "e|022100" "d|xx0232" "f|133211" "bb|x13331"
  "am|x02210" "em|022000" "dm|xx0231" "bm|x24432" "f#m|244222" "b|x24442"
  "c 7|x32310" "g 7|320001" "d 7|xx0212" "a 7|x02020" "e 7|020100" "am7|x02010"
  "cmaj7|x32000" "c --tuning ukulele|0003" "am --tuning ukulele|2000"
  "f --tuning ukulele|2010" "g --tuning ukulele|0232"
)
for f in "${firsts[@]}"; do
  eval "run_to \"\$E2E_ROOT/first.txt\" shapes ${f%%|*} --limit 1"
  e2e_expect_eq "first shape of ${f%%|*}" "${f#*|}" "$(cut -d' ' -f1 "$E2E_ROOT/first.txt")"
done
run_to "$E2E_ROOT/cm.txt" shapes cm --limit 3
grep -q '^x35543 ' "$E2E_ROOT/cm.txt" || e2e_fail "x35543 is not among the first three of Cm"
names=("x32310|C7" "c e bb|C7" "244222|F#m" "x-4-6-4-5-4|C#m7" "xx2222|F#m7/E" "d c e g|Cadd9/D")
for n in "${names[@]}"; do
  eval "run_to \"\$E2E_ROOT/first.txt\" name ${n%%|*}"
  e2e_expect_eq "first name of ${n%%|*}" "${n#*|}" "$(head -n 1 "$E2E_ROOT/first.txt" | cut -d' ' -f1)"
done
run_to "$E2E_ROOT/name.txt" name x02010
e2e_expect_eq "first name of x02010" "Am7" "$(head -n 1 "$E2E_ROOT/name.txt" | cut -d' ' -f1)"
grep -q '^C6/A ' "$E2E_ROOT/name.txt" || e2e_fail "C6/A is not among the names of x02010"
run_to "$E2E_ROOT/chords.txt" chords c major
e2e_expect_eq "numerals of C major" "I ii iii IV V vi vii°" "$(cut -d' ' -f1 "$E2E_ROOT/chords.txt" | paste -sd ' ')"
# A progression in A from numbers in G; the numerals of chords typed as symbols.
run_to "$E2E_ROOT/p.txt" progression g major 1 4 5 1 --to a
e2e_expect_eq "1 4 5 1 in A" "A D E A" "$(awk -F '  +' '{ print $3 }' "$E2E_ROOT/p.txt" | paste -sd ' ')"
run_to "$E2E_ROOT/p.txt" progression c major Am F C G --numerals
e2e_expect_eq "numerals of Am F C G" "vi IV I V" "$(cut -d' ' -f1 "$E2E_ROOT/p.txt" | paste -sd ' ')"
# A MIDI file on standard output, nothing on standard error.
run_to "$E2E_ROOT/a.mid" print key a minor-pentatonic --from 5 --to 8 --midi
e2e_expect_eq "status of print --midi" 0 "$E2E_STATUS"
e2e_expect_eq "the MIDI file's header" "MThd" "$(head -c 4 "$E2E_ROOT/a.mid")"
e2e_expect_eq "stderr of print --midi" "" "$E2E_STDERR"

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
  "progression bb major ii7 V7 Imaj7 --svg"
  "progression a minor '| i | iv V7 | i |' --svg --degrees --tuning drop-d"
  "sheet 'progression bb major ii7 V7 Imaj7' 'key bb major'"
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
  "2|shapes c --strings 7-1|korvu shapes: --strings 7-1: the tuning E A D G B E has 6 strings"
  "2|shapes cmaj7 --drop 4|korvu shapes: --drop takes 2 or 3, not '4'"
  "2|shapes c --form H|korvu shapes: --form takes C, A, G, E or D, not 'H'"
  "2|shapes c --drop 2|korvu shapes: --drop 2 takes a chord of four tones, not C"
  "2|shapes cmaj7 --form E|korvu shapes: --form E: Cmaj7 has no CAGED forms"
  "2|shapes c --left-hand|korvu shapes: --left-hand mirrors the boxes: it needs --svg"
  "2|name x32010 --sharps --flats|korvu name: --sharps and --flats both give the spelling"
  "2|progression c major viii|korvu progression: 'viii' is no numeral"
  "2|progression c major|korvu progression: a progression takes 1 to 64 chords, not 0"
  "2|progression c major I --to|korvu progression: --to needs a value"
  "2|progression c major I --midi --svg|korvu progression: --midi and --svg both give the output"
  "2|shapes c --midi --tempo 0|korvu shapes: --tempo takes beats a minute from 4 to 400"
  "2|play name c e g|korvu play: play sounds print, shapes, chords, progression, not 'name'"
  "2|play shapes c --wav KORVU.DAT|korvu play: --wav 'KORVU.DAT' would write over the settings file"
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
