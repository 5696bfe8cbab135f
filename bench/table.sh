#!/bin/sh
# Runs the benchmarks built in $1, prints the figures table and writes it as
# Markdown to $2. Fails when a figure misses its target.
set -eu
dir=${1:-build/bench}
out=${2:-docs/bench.md}
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
"$dir/bench/korvu_bench_passes" --table >"$rows"
"$dir/bench/korvu_bench_pty" --table >>"$rows"
"$dir/bench/korvu_bench_print" >>"$rows"
"$dir/bench/korvu_bench_shapes" --table >>"$rows"
"$dir/bench/korvu_bench_commands" --table >>"$rows"

awk -F '\t' '
  BEGIN {
    printf "%-38s %-44s %-11s %-4s  %s\n", "figure", "value", "target", "met", "reproduce with"
    printf "%s\n", "------------------------------------------------------------------------------------------------------------"
  }
  { printf "%-38s %-44s %-11s %-4s  %s\n", $1, $2, $3, $4, $5 }
' "$rows"

cpus=$(nproc)
model=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo "unknown")
mkdir -p "$(dirname "$out")"
{
  echo "# Figures of make bench"
  echo
  echo "Written by \`make bench\` for commit $commit on a machine of $cpus CPUs ($model)."
  echo "What each figure means, and how it is measured, is in the README's Performance section."
  echo "A row without a target is information."
  echo
  echo "| figure | value | target | met |"
  echo "|---|---|---|---|"
  awk -F '\t' '{ printf "| %s | %s | %s | %s |\n", $1, $2, $3, $4 }' "$rows"
} >"$out"
echo "written to $out"

if awk -F '\t' '$4 == "MISS" { missed = 1 } END { exit !missed }' "$rows"; then
  echo "a figure misses its target" >&2
  exit 1
fi
