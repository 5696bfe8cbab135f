#!/usr/bin/env bash
# The bash completion of korvu ($2): what it offers for a table of command lines,
# that the program takes every word it offers, and Tab in an interactive bash
# completing a line that then runs.
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
COMPLETION="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
# shellcheck source=../../completion/korvu.bash
source "$COMPLETION"

# What the completion offers for LINE, the word under the cursor last (an empty
# one after a trailing blank), one candidate a line.
offered() {
  local words
  # Without -r a backslash keeps a blank inside its word, as on a command line.
  # shellcheck disable=SC2162
  read -a words <<<"$1"
  [[ $1 == *" " ]] && words+=("")
  COMP_WORDS=("${words[@]}")
  COMP_CWORD=$((${#words[@]} - 1))
  COMPREPLY=()
  _korvu
  printf '%s\n' "${COMPREPLY[@]+"${COMPREPLY[@]}"}"
}

# line | candidates, blank-separated, in the order offered
cases=(
  "korvu |print shapes name chords sheet progression play --help --version"
  "korvu sh|shapes sheet"
  "korvu shapes c --in|--inner-mutes --inversions"
  "korvu shapes |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu shapes c 7|7 7#5 7b5 7sus4 7sus 7b9 7#9 7#11"
  "korvu chords c h|harmonic half-whole harmonic-major Harmonic\\ Major"
  "korvu sheet --page |a4 letter"
  "korvu name --|--tuning --capo --sharps --flats --help"
  "korvu shapes c --h|--help"
  "korvu chords c major --|--tuning --svg --quiz --left-hand --midi --tempo --pdf --png --dpi --colour --help"
  "korvu pr|print progression"
  "korvu progression |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu progression bb ma|major maj major-pentatonic major-blues Major Major\\ Pentatonic Major\\ Blues"
  "korvu progression bb major ii7 --n|--numerals --nashville --names"
  "korvu play |print shapes chords progression --wav --help"
  "korvu play shapes c --l|--limit --left-hand"
  "korvu play progression |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu sheet --|--page --columns --quiz --left-hand --pdf --png --dpi --help"
  "korvu --v|--version"
  "korvu print ch|chord"
  "korvu print |key chord notes formula --tuning --left-hand --sharps --flats --spell --indent --svg --midi --tempo --degrees --frets --from --to --capo --root --chord --form --pdf --png --dpi --colour --help"
  "korvu print --s|--sharps --spell --svg"
  "korvu print --svg k|key"
  "korvu print key |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu print key a|Ab A A#"
  "korvu print key C h|harmonic half-whole harmonic-major Harmonic\ Major"
  "korvu print key Ab Minor\\ (N|Minor\\ \\(Natural\\)"
  "korvu print KEY C b|blues bebop Blues Bebop\ Dominant"
  "korvu print chord C m|major maj M minor min m m7 min7 M6 maj6 maj7 M7 m6 min6 m7b5 min7b5 m\(add9\) madd9 maj9 M9 m9 min9 m11 min11 maj13 M13 m13 min13 mMaj7 mM7 m\(maj7\) maj7#5 maj7#11 M7#11 Major Minor Minor\ 7th Major\ 7th Minor\ 6th Minor\ Added\ 9th Major\ 9th Minor\ 9th Minor\ 11th Major\ 13th Minor\ 13th Minor\ Major\ 7th Major\ 7th\ Sharp\ 11th"
  "korvu print chord g 7|7 7#5 7b5 7sus4 7sus 7b9 7#9 7#11"
  "korvu print chord C Dom|dom7 dom9 dom11 dom13 Dominant\ 7th Dominant\ 9th Dom\ 7th\ Flat\ 5th Dominant\ 7th\ Suspended\ 4th Dominant\ 11th Dominant\ 13th Dominant\ 7th\ Flat\ 9th Dominant\ 7th\ Sharp\ 9th Dominant\ 7th\ Sharp\ 11th Dominant\ 9th\ Suspended\ 4th"
  "korvu print --flats chord Bb a|add6 aug aug7 add9 add2 Added\ 6th Augmented Augmented\ 7th Added\ 9th Augmented\ Major\ 7th"
  "korvu print chord C m7 --|--tuning --left-hand --sharps --flats --spell --indent --svg --midi --tempo --degrees --frets --from --to --capo --root --chord --form --pdf --png --dpi --colour --help"
  "korvu print notes C E |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu print notes C e|Eb E"
  "korvu print --indent 2|2 20 21 22 23 24"
  "korvu print --tuning |standard drop-d double-drop-d open-d open-e open-g open-a open-c dadgad half-step-down full-step-down bass bass5 bass6 ukulele baritone-ukulele mandolin tenor-banjo 7-string 8-string E\ A\ D\ G\ B\ E"
  "korvu print --tuning x key |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu print --indent 4 chord |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu --help |"
  # After an opening quote the words go in as they are: the quote keeps their blanks.
  'korvu print chord C "Dom|dom7 dom9 dom11 dom13 Dominant 7th Dominant 9th Dom 7th Flat 5th Dominant 7th Suspended 4th Dominant 11th Dominant 13th Dominant 7th Flat 9th Dominant 7th Sharp 9th Dominant 7th Sharp 11th Dominant 9th Suspended 4th'
  'korvu print chord C "dominant\ 7|Dominant 7th Dominant 7th Suspended 4th Dominant 7th Flat 9th Dominant 7th Sharp 9th Dominant 7th Sharp 11th'
  "korvu print key Ab 'minor\\ (h|Minor (Harmonic)"
  'korvu print notes C "e|Eb E'
  # The values of the options, of every command, also after "=" in the same
  # word, or with the "=" a word of its own as bash splits it.
  "korvu print --frets 2|2 20 21 22 23 24"
  "korvu print --frets=2|--frets=2 --frets=20 --frets=21 --frets=22 --frets=23 --frets=24"
  "korvu print --frets = 2|2 20 21 22 23 24"
  "korvu print --capo =|1 2 3 4 5 6 7 8 9 10 11 12"
  "korvu print --capo |1 2 3 4 5 6 7 8 9 10 11 12"
  "korvu print key c --from 1|1 10 11 12 13 14 15 16 17 18 19"
  "korvu print --to=9|--to=9"
  "korvu print --spell |key"
  "korvu print key c --spell=|--spell=key"
  "korvu print notes c e --root |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu print notes c e --root=b|--root=Bb --root=B"
  "korvu print key a minor --chord |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu print key a minor --chord e7|E7 E7b5 E7sus4 E7b9 E7#9 E7#11"
  "korvu print key a minor --chord=Bbm|--chord=Bbm --chord=Bbm7 --chord=Bbmaj7 --chord=Bbm6 --chord=Bbm7b5 --chord=Bbm\(add9\) --chord=Bbmaj9 --chord=Bbm9 --chord=Bbm11 --chord=Bbmaj13 --chord=Bbm13 --chord=BbmMaj7 --chord=Bbmaj7#5 --chord=Bbmaj7#11"
  "korvu print key a minor --chord e 7|7 7#5 7b5 7sus4 7sus 7b9 7#9 7#11"
  "korvu print --frets=2 key |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu print --frets = 2 key |C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B"
  "korvu print --svg=|"
  "korvu shapes c --tuning d|drop-d double-drop-d dadgad"
  "korvu shapes c --from |0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24"
  "korvu shapes c --span |3 4 5 6"
  "korvu shapes c --form |C A G E D"
  "korvu shapes cmaj7 --drop |2 3"
  "korvu shapes c --limit |"
  "korvu shapes c --capo=1|--capo=1 --capo=10 --capo=11 --capo=12"
  "korvu name x32010 --tuning=u|--tuning=ukulele"
  "korvu name x32010 --capo 1|1 10 11 12"
  "korvu chords c major --tuning b|bass bass5 bass6 baritone-ukulele"
  "korvu chords c major --tuning 'e|E A D G B E"
  "korvu sheet --columns |1 2 3 4"
  "korvu sheet --page=l|--page=letter"
)
for c in "${cases[@]}"; do
  line=${c%%|*}
  e2e_expect_eq "completion of '$line'" "${c#*|}" "$(offered "$line" | paste -sd ' ')"
done

# Every word offered is one the program takes, and the completion offers every
# option the program's help gives.
for type in "${_korvu_scale_types[@]}"; do
  e2e_run print key C "$type"
  e2e_expect_eq "status of print key C '$type'" 0 "$E2E_STATUS"
done
for type in "${_korvu_chord_types[@]}"; do
  e2e_run print chord C "$type"
  e2e_expect_eq "status of print chord C '$type'" 0 "$E2E_STATUS"
done
for note in "${_korvu_notes[@]}"; do
  e2e_run print notes "$note"
  e2e_expect_eq "status of print notes $note" 0 "$E2E_STATUS"
done
for view in "${_korvu_views[@]}"; do
  degrees=()
  [ "$view" = formula ] && degrees=(1 3 5)
  e2e_run print "$view" C "${degrees[@]}"
  e2e_expect_eq "status of print $view C ${degrees[*]}" 0 "$E2E_STATUS"
done
for tuning in "${_korvu_tunings[@]}"; do
  e2e_run print --tuning "$tuning"
  e2e_expect_eq "status of print --tuning $tuning" 0 "$E2E_STATUS"
done
for option in "${_korvu_options[@]}"; do
  case $option in
    --tuning) args=(--tuning "D A D G B E") ;;
    --indent) args=(--indent 24) ;;
    --degrees) args=(key C --svg --degrees) ;;
    --spell) args=(key C --spell key) ;;
    --frets | --from | --to | --capo) args=("$option" 5) ;;
    --root) args=(notes C E G --root C) ;;
    --chord) args=(key A minor --chord E 7) ;;
    --form) args=(chord C --form A) ;;
    --tempo) args=(--midi --tempo 90) ;;
    --dpi) args=(--png --dpi 300) ;;
    --colour) args=(key C --svg --colour degree) ;;
    *) args=("$option") ;;
  esac
  e2e_run print "${args[@]}"
  e2e_expect_eq "status of print ${args[*]}" 0 "$E2E_STATUS"
done
# Every value offered for an option of any command is one the command takes,
# in a command line that the value alone can make wrong: V stands for it.
# command | option | the arguments after the command
takes=(
  "print|--tuning|--tuning V"
  "print|--spell|key C --spell V"
  "print|--indent|--indent V"
  "print|--frets|--frets V"
  "print|--from|--from V --frets 24"
  "print|--to|--to V --frets 24"
  "print|--capo|--capo V --frets 12"
  "print|--root|notes C E G --root V"
  "print|--chord|key A minor --chord V"
  "print|--form|chord c --form V"
  "print|--dpi|--png --dpi V"
  "print|--colour|key c --svg --colour V"
  "shapes|--tuning|c --tuning V --limit 1"
  "shapes|--frets|c --frets V --from 1"
  "shapes|--from|c --from V --frets 24"
  "shapes|--to|c --to V --frets 24"
  "shapes|--capo|c --capo V --frets 12"
  "shapes|--span|c --span V"
  "shapes|--form|c --form V"
  "shapes|--drop|cmaj7 --drop V"
  "shapes|--dpi|c --limit 1 --png --dpi V"
  "shapes|--colour|c --limit 1 --svg --colour V"
  "name|--tuning|c e g --tuning V"
  "name|--capo|x32010 --capo V"
  "chords|--tuning|c major --tuning V --svg"
  "chords|--dpi|c major --png --dpi V"
  "chords|--colour|c major --svg --colour V"
  "sheet|--page|\"key c\" --page V"
  "sheet|--columns|\"key c\" \"key d\" --columns V"
  "progression|--tuning|c 1 --tuning V"
  "progression|--frets|c 1 --frets V --from 1"
  "progression|--from|c 1 --from V --frets 24"
  "progression|--capo|c 1 --capo V --frets 12"
  "progression|--span|c 1 --span V"
  "progression|--dpi|c 1 --png --dpi V"
  "progression|--drop|c 1maj7 --drop V"
  "progression|--colour|c 1 --svg --colour V"
  "sheet|--dpi|\"key c\" --png --dpi V"
)
for t in "${takes[@]}"; do
  IFS='|' read -r command option line <<<"$t"
  # After an opening quote the candidates come as they are, unquoted.
  mapfile -t values < <(offered "korvu $command $option \"")
  [ "$option" = --chord ] && mapfile -t -O "${#values[@]}" values < <(offered "korvu print --chord \"E")
  [ "${#values[@]}" -gt 0 ] || e2e_fail "nothing offered for $command $option"
  for value in "${values[@]}"; do
    eval "words=($line)"
    words=("${words[@]/#V/$value}")
    e2e_run "$command" "${words[@]}"
    [ "$E2E_STATUS" -ne 2 ] || e2e_fail "korvu $command ${words[*]}: $E2E_STDERR"
  done
  # A count offers all the command takes: one beyond either end is refused.
  declare -n spec_of="_korvu_${command}_values"
  read -r kind low high <<<"${spec_of[$option]}"
  unset -n spec_of
  [ "$kind" = count ] || continue
  for value in $((low - 1)) $((high + 1)); do
    eval "words=($line)"
    words=("${words[@]/#V/$value}")
    e2e_run "$command" "${words[@]}"
    e2e_expect_eq "status of korvu $command ${words[*]}" 2 "$E2E_STATUS"
  done
done
# Every option that takes a value has its row above, but those that take any.
for command in print shapes name chords sheet progression play; do
  declare -n spec_of="_korvu_${command}_values"
  for option in "${!spec_of[@]}"; do
    [ -n "${spec_of[$option]}" ] || continue
    printf '%s\n' "${takes[@]}" | grep -q "^$command|$option|" ||
      e2e_fail "no row takes the values of $command $option"
  done
  unset -n spec_of
done

e2e_run --help
e2e_expect_eq "the options of --help" "$(printf '%s\n' "${_korvu_options[@]}" | sort)" \
  "$(sed -n '/^OPTIONS:/,/^[^ ]/p' <<<"$E2E_STDOUT" | grep -o -- '--[a-z-]*' | sort -u)"

# In an interactive bash: Tab completes the word on the line, quoting a label with
# blanks, and the completed line runs.
e2e_start_shell
e2e_shell_line "source $(printf '%q' "$COMPLETION"); PATH=$(printf '%q' "$(dirname "$E2E_BIN")"):\$PATH"
e2e_wait_exit >/dev/null
e2e_type "korvu print ch"
e2e_key Tab
e2e_wait_for "korvu print chord"
e2e_type "C m7b"
e2e_key Tab
e2e_wait_for "korvu print chord C m7b5"
e2e_type "--s"
e2e_key Tab Tab
e2e_wait_for "--svg"
e2e_type "v"
e2e_key Tab
e2e_wait_for "korvu print chord C m7b5 --svg"
e2e_shell_line " > chord.svg"
e2e_expect_eq "status of the completed line" 0 "$(e2e_wait_exit)"
grep -q "<svg" "$E2E_DIR/chord.svg" || e2e_fail "the completed line wrote no picture"
e2e_key C-u
e2e_type 'korvu print key Ab Minor\ \(H'
e2e_key Tab
e2e_wait_for 'korvu print key Ab Minor\ \(Harmonic\)'
e2e_key C-u
e2e_type 'korvu print chord C "Dom 7'
e2e_key Tab
e2e_wait_for 'korvu print chord C "Dom 7th Flat 5th"'
e2e_shell_line " --svg > dominant.svg"
e2e_expect_eq "status of the line completed in quotes" 0 "$(e2e_wait_exit)"
grep -q "<svg" "$E2E_DIR/dominant.svg" || e2e_fail "the line completed in quotes wrote no picture"
e2e_key C-u
e2e_type "korvu print chord C m"
e2e_key Tab Tab
e2e_wait_for "min7"
e2e_expect_screen_has "Minor\ 6th"
# An option's value after "=", which bash makes a word of its own.
e2e_key C-u
e2e_type "korvu shapes c --tuning=dr"
e2e_key Tab
e2e_wait_for "korvu shapes c --tuning=drop-d"
e2e_type " --span=6 --capo "
e2e_key Tab Tab
e2e_wait_for "11"
e2e_type "1"
e2e_key Tab Tab
e2e_type "2 --frets=1"
e2e_key Tab Tab
e2e_wait_for "12"
e2e_type "2 --svg"
e2e_shell_line " > capo.svg"
e2e_expect_eq "status of the line completed after =" 0 "$(e2e_wait_exit)"
grep -q "tuning D A D G B E, capo 12" "$E2E_DIR/capo.svg" || e2e_fail "the line completed after = drew no drop-D shapes at the capo"
e2e_pass
