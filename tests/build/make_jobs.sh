#!/usr/bin/env bash
# The Makefile hands the job count it was given to the build: make -j4 builds
# with 4 jobs, and a plain make, or -j with no number, with one job a core.
# make -n prints the recipes without running them.
set -euo pipefail
cd "$1"
status=0
builds_with() {
  local want=$1
  shift
  local got
  got=$(make -n "$@" program | grep -o 'cmake --build --preset run -j [0-9]*' || true)
  if [ "$got" != "cmake --build --preset run -j $want" ]; then
    echo "make $* builds with '${got:-no cmake --build}', want -j $want" >&2
    status=1
  fi
}
builds_with 4 -j4
builds_with 3 -j 3
builds_with "$(nproc)"
builds_with "$(nproc)" -j
[ $status -eq 0 ] && echo "4 passed, 0 failed"
exit $status
