# bash completion for korvu: the print subcommand's views, scale and chord types,
# note names and options, and the chord commands' words. Needs nothing but bash itself.

# The words of each view, as korvu print takes them. Types are matched whatever
# their case, like the program does; a label with blanks is one candidate.
_korvu_views=(key chord notes)
_korvu_options=(--tuning --left-hand --sharps --flats --indent --svg --degrees)
_korvu_notes=(C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B)
_korvu_scale_types=(
  major maj minor min m natural harmonic melodic blues
  "Major" "Minor (Natural)" "Minor (Harmonic)" "Minor (Melodic)" "Blues"
)
_korvu_chord_types=(
  major maj minor min m 7 dom7 m7 min7 6 add6 maj7 m6 min6 dim7 aug + aug7 "7#5" 9 7b5
  "Major" "Minor" "Dominant 7th" "Minor 7th" "Added 6th" "Major 7th" "Minor 6th"
  "Diminished 7th" "Augmented" "Augmented 7th" "Dominant 9th" "Dom 7th Flat 5th"
)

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

# The chord commands: their options, and for shapes and chords the root or
# tonic, then the type.
_korvu_shapes_options=(--tuning --frets --from --to --capo --span --inner-mutes --inversions
  --limit --svg --quiz --degrees --names)
_korvu_chord_command() {
  local cur=$1 options=()
  case ${COMP_WORDS[1]} in
    shapes) options=("${_korvu_shapes_options[@]}") ;;
    name) options=(--tuning --capo) ;;
    chords) options=(--tuning --svg --quiz) ;;
    sheet) options=(--page --columns --quiz) ;;
  esac
  case ${COMP_WORDS[COMP_CWORD - 1]} in
    --page)
      _korvu_reply "$cur" a4 letter
      return
      ;;
    --tuning | --frets | --from | --to | --capo | --span | --limit | --columns) return ;;
  esac
  if [[ $cur == -* || ${COMP_WORDS[1]} == sheet ]]; then
    _korvu_reply "$cur" "${options[@]}"
    return
  fi
  case ${COMP_WORDS[1]}:$COMP_CWORD in
    shapes:2 | name:* | chords:2) _korvu_reply "$cur" "${_korvu_notes[@]}" ;;
    shapes:3) _korvu_reply "$cur" "${_korvu_chord_types[@]}" ;;
    chords:3) _korvu_reply "$cur" "${_korvu_scale_types[@]}" ;;
    *) _korvu_reply "$cur" "${options[@]}" ;;
  esac
}

_korvu() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  if [ "$COMP_CWORD" -eq 1 ]; then
    _korvu_reply "$cur" print shapes name chords sheet --help --version
    return
  fi
  case ${COMP_WORDS[1]} in
    shapes | name | chords | sheet)
      _korvu_chord_command "$cur"
      return
      ;;
  esac
  [ "${COMP_WORDS[1]}" = print ] || return

  case ${COMP_WORDS[COMP_CWORD - 1]} in
    --indent)
      _korvu_reply "$cur" {0..24}
      return
      ;;
    --tuning)
      # Six names in one word, string 6 first: the standard tuning to start from.
      _korvu_reply "$cur" "E A D G B E"
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    _korvu_reply "$cur" "${_korvu_options[@]}"
    return
  fi

  # The view's words typed so far: everything but the options and their values.
  local view=() i word
  for ((i = 2; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      --tuning | --indent) ((i++)) ;;
      -*) ;;
      *) view+=("${word,,}") ;;
    esac
  done

  case "${view[0]:-}:${#view[@]}" in
    :0) _korvu_reply "$cur" "${_korvu_views[@]}" "${_korvu_options[@]}" ;;
    key:1 | chord:1 | notes:*) _korvu_reply "$cur" "${_korvu_notes[@]}" ;;
    key:2) _korvu_reply "$cur" "${_korvu_scale_types[@]}" ;;
    chord:2) _korvu_reply "$cur" "${_korvu_chord_types[@]}" ;;
    *) _korvu_reply "$cur" "${_korvu_options[@]}" ;;
  esac
}

complete -F _korvu korvu
