#!/usr/bin/env bash
# --version and --help answer on standard output; any other argument is
# refused on standard error with status 2, before the terminal is touched.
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

for args in "--bogus" "-h" "extra" "--version --help"; do
  # shellcheck disable=SC2086  # each case is split into its words on purpose
  e2e_run $args
  e2e_expect_eq "status for '$args'" 2 "$E2E_STATUS"
  e2e_expect_eq "standard output for '$args'" "" "$E2E_STDOUT"
  e2e_expect_eq "lines on standard error for '$args'" 1 "$(wc -l <<<"$E2E_STDERR")"
  grep -q "^korvu: " <<<"$E2E_STDERR" || e2e_fail "message for '$args': $E2E_STDERR"
done

# Refused before the terminal is touched: the pane never leaves the shell's screen.
e2e_start --bogus
e2e_expect_exit 2
e2e_expect_row 1 "$E2E_SHELL_MARKER"
e2e_expect_screen_has "korvu: unexpected argument '--bogus'"
e2e_pass
