#!/usr/bin/env bash
# The widest chord search there is runs in bounded memory, as lines, as boxes
# and on a sheet: within 64 MB of address space more than a small search takes
# (the program and its libraries), where listing its shapes once took 170 MB
# and drawing them 2 GB. Under a limit that leaves it too little
# it ends with the run-time error of memory: status 12, one line on standard
# error, nothing on standard output.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

worst=(cmaj13 --tuning 8-string --span 6 --inner-mutes --inversions --frets 24)
growth=65536 # KB of address space past what a small search takes

# korvu under a limit of $1 KB of address space, its standard output to $2.
limited() {
  local limit=$1 out=$2
  shift 2
  E2E_STATUS=0
  (ulimit -v "$limit" && cd "$E2E_DIR" && exec "$E2E_BIN" "$@") >"$out" 2>"$E2E_ROOT/stderr" ||
    E2E_STATUS=$?
  E2E_STDERR="$(cat "$E2E_ROOT/stderr")"
}

# The least address space, to the MB, that the program answers a small
# search in: too little for the widest.
least=4096
until
  limited "$least" "$E2E_ROOT/small.txt" shapes c --limit 1
  [ "$E2E_STATUS" = 0 ]
do
  least=$((least + 1024))
  ((least < 1048576)) || e2e_fail "shapes c --limit 1 does not run within 1 GB"
done
bound=$((least + growth))

limited "$bound" "$E2E_ROOT/worst.txt" shapes "${worst[@]}"
e2e_expect_eq "status of the widest search as lines" 0 "$E2E_STATUS"
e2e_expect_eq "errors of the widest search as lines" "" "$E2E_STDERR"
found=$(wc -l <"$E2E_ROOT/worst.txt")
((found > 200000)) || e2e_fail "the widest search lists $found shapes"

limited "$bound" "$E2E_ROOT/worst.svg" shapes "${worst[@]}" --svg --names
e2e_expect_eq "status of the widest search as boxes" 0 "$E2E_STATUS"
xmllint --noout "$E2E_ROOT/worst.svg" || e2e_fail "the widest search's boxes: not well-formed"
e2e_expect_eq "boxes of the widest search" 48 "$(grep -c '<g class="box">' "$E2E_ROOT/worst.svg")"
grep -q "; 48 drawn, $((found - 48)) left out</title>" "$E2E_ROOT/worst.svg" ||
  e2e_fail "the picture does not say it left out $((found - 48)) shapes"

# The search is as wide whatever the charts draw; ten boxes each, as the book
# takes its shapes up a 24-fret neck, their tabs wide, fit the page.
limited "$bound" "$E2E_ROOT/sheet.svg" sheet "shapes ${worst[*]} --limit 10" \
  "shapes ${worst[*]} --quiz --limit 10"
e2e_expect_eq "status of a sheet of the widest search" 0 "$E2E_STATUS"
xmllint --noout "$E2E_ROOT/sheet.svg" || e2e_fail "the sheet: not well-formed"
e2e_expect_eq "boxes on the sheet" $((10 + 10)) "$(grep -c '<g class="box">' "$E2E_ROOT/sheet.svg")"
# More boxes than a page holds readably: refused, within the bound as well.
limited "$bound" "$E2E_ROOT/tall.svg" sheet "shapes ${worst[*]} --limit 999"
e2e_expect_eq "status of a sheet's chart taller than a page" 2 "$E2E_STATUS"
grep -q "is taller than a page with its smallest text at 6 pt" <<<"$E2E_STDERR" ||
  e2e_fail "a chart taller than a page: $E2E_STDERR"

# Too little memory for the command: the one line of its run-time error.
expect_out_of_memory() {
  limited "$least" "$E2E_ROOT/out" "$@"
  e2e_expect_eq "status of $* within $least KB" 12 "$E2E_STATUS"
  e2e_expect_eq "message of $* within $least KB" \
    "korvu: run-time error 12: cannot finish $1: Cannot allocate memory" "$E2E_STDERR"
  if [ -s "$E2E_ROOT/out" ]; then e2e_fail "$* within $least KB: wrote on standard output"; fi
}
expect_out_of_memory shapes "${worst[@]}"
expect_out_of_memory shapes "${worst[@]}" --svg
expect_out_of_memory sheet "shapes ${worst[*]}"
e2e_pass
