#!/bin/sh
# Prints the figures table of `make bench` from the benchmarks built in $1.
set -eu
dir=${1:-build/bench}
printf '%-38s %-44s %-11s %-4s  %s\n' figure value target met "reproduce with"
printf '%s\n' "------------------------------------------------------------------------------------------------------------"
"$dir/bench/korvu_bench_passes" --table
"$dir/bench/korvu_bench_pty" --table
