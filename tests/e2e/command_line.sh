#!/usr/bin/env bash
# --version and --help answer on standard output, every command's help within
# 80 columns, and a failed write of the answer is a run-time error; any other
# argument is refused on standard error with status 2, naming the argument,
# before the terminal is touched.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_run --version
e2e_expect_eq "--version status" 0 "$E2E_STATUS"
e2e_expect_eq "--version output" "korvu 1.1" "$E2E_STDOUT"
e2e_expect_eq "--version errors" "" "$E2E_STDERR"

e2e_run --help
e2e_expect_eq "--help status" 0 "$E2E_STATUS"
e2e_expect_eq "--help errors" "" "$E2E_STDERR"
for text in "Usage: korvu" "SHARPS/FLATS" "KORVU.DAT" "DEFAULT.NAM" "PRN" "Exit status" "130" \
  "is never replaced" "refused with its reason" "128+N"; do
  grep -qF -- "$text" <<<"$E2E_STDOUT" || e2e_fail "--help does not mention $text"
done

# Every help a command gives fits an 80-column terminal, on standard output
# alone, wherever among the words it is asked for.
# arguments | the help's first line
helps=(
  "--help|Usage: korvu"
  "-h|Usage: korvu"
  "print --help|Usage: korvu print [VIEW] [OPTIONS]"
  "print -h|Usage: korvu print [VIEW] [OPTIONS]"
  "shapes --help|Usage: korvu shapes CHORD [OPTIONS]"
  "shapes -h|Usage: korvu shapes CHORD [OPTIONS]"
  "shapes c 7 --svg -h|Usage: korvu shapes CHORD [OPTIONS]"
  "name --help|Usage: korvu name NOTE... | SHAPE [OPTIONS]"
  "name -h|Usage: korvu name NOTE... | SHAPE [OPTIONS]"
  "chords --help|Usage: korvu chords TONIC [SCALE] [OPTIONS]"
  "chords -h|Usage: korvu chords TONIC [SCALE] [OPTIONS]"
  "sheet --help|Usage: korvu sheet CHART... [OPTIONS]"
  "sheet -h|Usage: korvu sheet CHART... [OPTIONS]"
  "sheet key --page a4 --help|Usage: korvu sheet CHART... [OPTIONS]"
)
for c in "${helps[@]}"; do
  args=${c%%|*}
  # shellcheck disable=SC2086  # each case is split into its words on purpose
  e2e_run $args
  e2e_expect_eq "status of $args" 0 "$E2E_STATUS"
  e2e_expect_eq "errors of $args" "" "$E2E_STDERR"
  e2e_expect_eq "first line of $args" "${c#*|}" "$(head -n 1 <<<"$E2E_STDOUT")"
  wide="$(LC_ALL=C.UTF-8 awk 'length > 80' <<<"$E2E_STDOUT")"
  e2e_expect_eq "lines of $args wider than 80 columns" "" "$wide"
done

# arguments | the argument named as unexpected
refused=(
  "--bogus|--bogus"
  "extra|extra"
  "--version --help|--help"
  "--help extra|extra"
  "--version -v|-v"
)
for c in "${refused[@]}"; do
  args=${c%%|*}
  # shellcheck disable=SC2086  # each case is split into its words on purpose
  e2e_run $args
  e2e_expect_eq "status for '$args'" 2 "$E2E_STATUS"
  e2e_expect_eq "standard output for '$args'" "" "$E2E_STDOUT"
  e2e_expect_eq "lines on standard error for '$args'" 1 "$(wc -l <<<"$E2E_STDERR")"
  grep -q "^korvu: unexpected argument '${c#*|}' " <<<"$E2E_STDERR" ||
    e2e_fail "message for '$args': $E2E_STDERR"
  grep -q "a command: print shapes name chords sheet;" <<<"$E2E_STDERR" ||
    e2e_fail "the message for '$args' names every command: $E2E_STDERR"
done

# A refused argument is quoted as every command quotes a word it refuses: a
# byte a terminal would act on is written as \xNN, never raw.
# arguments as bash writes them | the argument as the message quotes it
escaped=(
  "\$'\\e[31mRED'|\\x1b[31mRED"
  "--help \$'\\e[2J'|\\x1b[2J"
  "\$'a\\tb\\x9b'|a\\x09b\\x9b"
)
for c in "${escaped[@]}"; do
  eval "e2e_run ${c%%|*}"
  e2e_expect_eq "status for ${c%%|*}" 2 "$E2E_STATUS"
  e2e_expect_eq "message for ${c%%|*}" \
    "korvu: unexpected argument '${c#*|}' (the program takes none but a command: print shapes name chords sheet; see korvu --help)" \
    "$E2E_STDERR"
done

# An answer that cannot be written is a run-time error with the system's error
# number, never status 0. Descriptor 4 is a pipe nobody reads, written with
# SIGPIPE ignored as a shell or a supervisor may leave it.
fifo="$E2E_ROOT/no-reader"
mkfifo "$fifo"
exec 3<>"$fifo" 4>"$fifo"
exec 3<&-
# option | where standard output goes | status | reason
failed_writes=(
  "--help|>/dev/full|28|No space left on device"
  "--version|>/dev/full|28|No space left on device"
  "--version|>&-|9|Bad file descriptor"
  "--help|>&-|9|Bad file descriptor"
  "--version|>&4|32|Broken pipe"
  "--help|>&4|32|Broken pipe"
  "shapes --help|>/dev/full|28|No space left on device"
  "sheet -h|>&4|32|Broken pipe"
)
for c in "${failed_writes[@]}"; do
  IFS='|' read -r option to status reason <<<"$c"
  got=0
  (
    trap '' PIPE
    eval "\"\$E2E_BIN\" $option $to"
  ) 2>"$E2E_ROOT/stderr" || got=$?
  e2e_expect_eq "status of $option $to" "$status" "$got"
  e2e_expect_eq "message of $option $to" \
    "korvu: run-time error $status: cannot write standard output: $reason" "$(cat "$E2E_ROOT/stderr")"
done
exec 4>&-

# With SIGPIPE at its default a reader gone ends a command as it ends any
# filter, as the helps say: status 141, nothing on standard error.
got="$(
  env --default-signal=PIPE "$E2E_BIN" shapes cmaj13 --tuning 8-string --span 6 --inner-mutes \
    --inversions --frets 24 2>"$E2E_ROOT/stderr" | head -n 1 >/dev/null
  echo "${PIPESTATUS[0]}"
)"
e2e_expect_eq "status of a command whose reader is gone" 141 "$got"
e2e_expect_eq "message of a command whose reader is gone" "" "$(cat "$E2E_ROOT/stderr")"
for args in "--help" "shapes --help" "print --help"; do
  # shellcheck disable=SC2086  # each case is split into its words on purpose
  grep -q "141 .*SIGPIPE" <<<"$("$E2E_BIN" $args)" || e2e_fail "$args does not say what SIGPIPE does"
done

# Refused before the terminal is touched: the pane never leaves the shell's screen.
e2e_start --bogus
e2e_expect_exit 2
e2e_expect_row 1 "$E2E_SHELL_MARKER"
e2e_expect_screen_has "korvu: unexpected argument '--bogus'"
e2e_pass
