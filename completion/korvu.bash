# bash completion for korvu: the print subcommand's views, scale and chord types,
# tunings, note names and options, and the chord commands' words. Needs nothing but bash itself.

# The lists below are made from korvu's tables: scripts/update-lists
# The words of each view, as korvu print takes them: types whatever their
# case, as the program takes them; a label with blanks is one candidate.
_korvu_views=(key chord notes formula)
_korvu_options=(--tuning --left-hand --sharps --flats --spell --indent --svg
  --midi --tempo --degrees --frets --from --to --capo --root --chord --form
  --pdf --png --dpi --colour --help)
_korvu_tunings=(standard drop-d double-drop-d open-d open-e open-g open-a
  open-c dadgad half-step-down full-step-down bass bass5 bass6 ukulele
  baritone-ukulele mandolin tenor-banjo 7-string 8-string)
_korvu_scale_types=('major' 'maj' 'M' 'ionian' 'minor' 'min' 'm' 'natural'
  'aeolian' 'harmonic' 'melodic' 'blues' 'minor-blues' 'major-pentatonic'
  'minor-pentatonic' 'major-blues' 'dorian' 'phrygian' 'lydian' 'mixolydian'
  'locrian' 'whole-tone' 'diminished' 'whole-half' 'half-whole'
  'phrygian-dominant' 'lydian-dominant' 'altered' 'super-locrian'
  'harmonic-major' 'bebop' 'Major' 'Minor (Natural)' 'Minor (Harmonic)'
  'Minor (Melodic)' 'Blues' 'Major Pentatonic' 'Minor Pentatonic' 'Major Blues'
  'Dorian' 'Phrygian' 'Lydian' 'Mixolydian' 'Locrian' 'Whole Tone'
  'Diminished Whole-Half' 'Diminished Half-Whole' 'Phrygian Dominant'
  'Lydian Dominant' 'Altered' 'Harmonic Major' 'Bebop Dominant')
_korvu_chord_types=('major' 'maj' 'M' 'minor' 'min' 'm' '7' 'dom7' 'm7' 'min7'
  '6' 'add6' 'M6' 'maj6' 'maj7' 'M7' 'm6' 'min6' 'dim7' 'o7' '°7' 'aug' '+'
  'aug7' '7#5' '+7' '9' 'dom9' '7b5' 'dim' 'o' '°' 'm7b5' 'min7b5' 'ø' 'ø7'
  'sus2' 'sus4' 'sus' '7sus4' '7sus' 'add9' 'add2' 'm(add9)' 'madd9' '5' 'power'
  '6/9' '69' '6add9' 'maj9' 'M9' 'm9' 'min9' '11' 'dom11' 'm11' 'min11' '13'
  'dom13' 'maj13' 'M13' 'm13' 'min13' 'mMaj7' 'mM7' 'm(maj7)' '7b9' '7#9' '7#11'
  '9sus4' '9sus' 'maj7#5' '+M7' 'maj7#11' 'M7#11' 'dimMaj7' 'oM7' 'Major'
  'Minor' 'Dominant 7th' 'Minor 7th' 'Added 6th' 'Major 7th' 'Minor 6th'
  'Diminished 7th' 'Augmented' 'Augmented 7th' 'Dominant 9th' 'Dom 7th Flat 5th'
  'Diminished' 'Half-Diminished 7th' 'Suspended 2nd' 'Suspended 4th'
  'Dominant 7th Suspended 4th' 'Added 9th' 'Minor Added 9th' 'Power Chord'
  'Sixth Added 9th' 'Major 9th' 'Minor 9th' 'Dominant 11th' 'Minor 11th'
  'Dominant 13th' 'Major 13th' 'Minor 13th' 'Minor Major 7th'
  'Dominant 7th Flat 9th' 'Dominant 7th Sharp 9th' 'Dominant 7th Sharp 11th'
  'Dominant 9th Suspended 4th' 'Augmented Major 7th' 'Major 7th Sharp 11th'
  'Diminished Major 7th')
# What follows the root in a chord symbol, a type each.
_korvu_chord_symbols=('' 'm' '7' 'm7' '6' 'maj7' 'm6' 'dim7' 'aug' 'aug7' '9'
  '7b5' 'dim' 'm7b5' 'sus2' 'sus4' '7sus4' 'add9' 'm(add9)' '5' '6/9' 'maj9'
  'm9' '11' 'm11' '13' 'maj13' 'm13' 'mMaj7' '7b9' '7#9' '7#11' '9sus4' 'maj7#5'
  'maj7#11' 'dimMaj7')
# The chord commands' options.
_korvu_shapes_options=(--tuning --frets --from --to --capo --span --inner-mutes
  --inversions --form --strings --triads --drop --shell --rootless --limit --svg
  --quiz --degrees --names --left-hand --midi --tempo --pdf --png --dpi --colour
  --help)
_korvu_name_options=(--tuning --capo --sharps --flats --help)
_korvu_chords_options=(--tuning --svg --quiz --left-hand --midi --tempo --pdf
  --png --dpi --colour --help)
_korvu_sheet_options=(--page --columns --quiz --left-hand --pdf --png --dpi
  --help)
_korvu_progression_options=(--tuning --frets --from --to --capo --span
  --inner-mutes --inversions --limit --strings --drop --shell --left-hand
  --numerals --nashville --svg --quiz --degrees --names --midi --tempo --pdf
  --png --dpi --colour --help)
_korvu_play_options=(--wav --help)
# What each command's options take as their values: a count from one number
# to another, the words given, or a list above ('' for anything).
declare -gA _korvu_print_values=([--tuning]=tunings [--spell]='words key'
  [--indent]='count 0 24' [--tempo]='' [--frets]='count 1 24'
  [--from]='count 0 24' [--to]='count 1 24' [--capo]='count 1 12' [--root]=notes
  [--chord]=chords [--form]='words C A G E D' [--dpi]='words 96 150 300 600'
  [--colour]='words degree')
declare -gA _korvu_shapes_values=([--tuning]=tunings [--frets]='count 1 24'
  [--from]='count 0 24' [--to]='count 1 24' [--capo]='count 1 12'
  [--span]='count 3 6' [--form]='words C A G E D' [--strings]=''
  [--drop]='words 2 3' [--limit]='' [--tempo]='' [--dpi]='words 96 150 300 600'
  [--colour]='words degree')
declare -gA _korvu_name_values=([--tuning]=tunings [--capo]='count 1 12')
declare -gA _korvu_chords_values=([--tuning]=tunings [--tempo]=''
  [--dpi]='words 96 150 300 600' [--colour]='words degree')
declare -gA _korvu_sheet_values=([--page]='words a4 letter'
  [--columns]='count 1 4' [--dpi]='words 96 150 300 600')
declare -gA _korvu_progression_values=([--tuning]=tunings
  [--frets]='count 1 24' [--from]='count 0 24' [--to]='' [--capo]='count 1 12'
  [--span]='count 3 6' [--limit]='' [--strings]='' [--drop]='words 2 3'
  [--tempo]='' [--dpi]='words 96 150 300 600' [--colour]='words degree')
declare -gA _korvu_play_values=([--wav]='')
# End of the lists made from the tables
_korvu_notes=(C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B)

# COMPREPLY: those of the candidates that begin with the typed word, in either case,
# quoted for the command line as bash quotes a file name: escaped in a bare word,
# as they are after an opening quote, which bash closes on a single match. No
# candidate holds a character that a double quote leaves special.
_korvu_reply() {
  local typed=$1 candidate
  shift
  typed=${typed//\\/}
  local quote=${typed:0:1}
  [[ $quote == [\"\'] ]] && typed=${typed:1} || quote=""
  COMPREPLY=()
  for candidate in "$@"; do
    [[ ${candidate,,} == "${typed,,}"* ]] || continue
    [ -n "$quote" ] || candidate=$(printf '%q' "$candidate")
    COMPREPLY+=("$candidate")
  done
}

# The values of option $2 of command $1 that begin with $3, each after $4 (the
# option and its "=" when they are one word): numbers, words, notes, chord
# symbols (a root first, then the root with each type's symbol) or tunings.
_korvu_values() {
  local -n values_of="_korvu_${1}_values"
  local wanted=${values_of[$2]} typed=$3 prefix=$4 candidates=() n note symbol root
  local -a words
  read -r -a words <<<"$wanted"
  # The root typed, without the quoting of the command line.
  root=${typed//\\/}
  root=${root#[\"\']}
  case ${words[0]:-} in
    count) for ((n = words[1]; n <= words[2]; n++)); do candidates+=("$n"); done ;;
    words) candidates=("${words[@]:1}") ;;
    notes) candidates=("${_korvu_notes[@]}") ;;
    tunings) candidates=("${_korvu_tunings[@]}" "E A D G B E") ;;
    chords)
      for note in "${_korvu_notes[@]}"; do
        if [ -z "$root" ]; then
          candidates+=("$note")
          continue
        fi
        [[ ${root,,} == "${note,,}"* || ${note,,} == "${root,,}"* ]] || continue
        for symbol in "${_korvu_chord_symbols[@]}"; do candidates+=("$note$symbol"); done
      done
      ;;
  esac
  _korvu_reply "$typed" "${candidates[@]}"
  [ -z "$prefix" ] || COMPREPLY=("${COMPREPLY[@]/#/$prefix}")
}

# The chord commands: their options, and for shapes, chords and progression
# the root or tonic, then the type; for play the commands it sounds.
_korvu_chord_command() {
  local cur=$1
  local -n options="_korvu_${COMP_WORDS[1]}_options"
  if [[ $cur == -* || ${COMP_WORDS[1]} == sheet ]]; then
    _korvu_reply "$cur" "${options[@]}"
    return
  fi
  case ${COMP_WORDS[1]}:$COMP_CWORD in
    shapes:2 | name:* | chords:2 | progression:2) _korvu_reply "$cur" "${_korvu_notes[@]}" ;;
    shapes:3) _korvu_reply "$cur" "${_korvu_chord_types[@]}" ;;
    chords:3 | progression:3) _korvu_reply "$cur" "${_korvu_scale_types[@]}" ;;
    play:2) _korvu_reply "$cur" print shapes chords progression "${options[@]}" ;;
    *) _korvu_reply "$cur" "${options[@]}" ;;
  esac
}

_korvu() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  if [ "$COMP_CWORD" -eq 1 ]; then
    _korvu_reply "$cur" print shapes name chords sheet progression play --help --version
    return
  fi
  local command=${COMP_WORDS[1]}
  # After play and its command, the command's own words.
  if [ "$command" = play ] && [ "$COMP_CWORD" -gt 2 ] && [[ ${COMP_WORDS[2]} != -* ]]; then
    COMP_WORDS=("${COMP_WORDS[0]}" "${COMP_WORDS[@]:2}")
    ((COMP_CWORD--))
    _korvu
    return
  fi
  case $command in
    print | shapes | name | chords | sheet | progression | play) ;;
    *) return ;;
  esac

  # The option whose value is being typed: the word before, or the one before
  # "=" in the same word; bash may also have made the "=" a word of its own.
  local option=${COMP_WORDS[COMP_CWORD - 1]} prefix=""
  if [[ $cur == --*=* ]]; then
    option=${cur%%=*}
    prefix="$option="
    cur=${cur#*=}
  elif [ "$cur" = = ]; then
    cur=""
  elif [ "$option" = = ] && [ "$COMP_CWORD" -gt 2 ]; then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  local -n values="_korvu_${command}_values"
  if [ -n "${values[$option]+set}" ]; then
    _korvu_values "$command" "$option" "$cur" "$prefix"
    return
  fi
  # Another option before "=" takes no value.
  [ -z "$prefix" ] || return
  if [ "$command" != print ]; then
    _korvu_chord_command "$cur"
    return
  fi

  # --chord's root, then the type of the chord, as the chord view reads them.
  if [ "$COMP_CWORD" -gt 3 ] && [ "${COMP_WORDS[COMP_CWORD - 2]}" = --chord ] &&
    [[ $option != -* ]]; then
    _korvu_reply "$cur" "${_korvu_chord_types[@]}"
    return
  fi
  if [[ $cur == -* ]]; then
    _korvu_reply "$cur" "${_korvu_options[@]}"
    return
  fi

  # The view's words typed so far: everything but the options and their values.
  local view=() i word
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      -*=* | =) ;;
      -*)
        if [ -n "${values[$word]+set}" ]; then
          ((i++))
          [ "${COMP_WORDS[i]:-}" != = ] || ((i++))
        fi
        ;;
      *) view+=("${word,,}") ;;
    esac
  done

  case "${view[0]:-}:${#view[@]}" in
    :0) _korvu_reply "$cur" "${_korvu_views[@]}" "${_korvu_options[@]}" ;;
    key:1 | chord:1 | formula:1 | notes:*) _korvu_reply "$cur" "${_korvu_notes[@]}" ;;
    key:2) _korvu_reply "$cur" "${_korvu_scale_types[@]}" ;;
    chord:2) _korvu_reply "$cur" "${_korvu_chord_types[@]}" ;;
    *) _korvu_reply "$cur" "${_korvu_options[@]}" ;;
  esac
}

complete -F _korvu korvu
