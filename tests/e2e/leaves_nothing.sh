#!/usr/bin/env bash
# An end-to-end script leaves nothing behind once it has ended: not its scratch
# directory, not its tmux server's socket. One script is run with the
# temporary directories pointed at an empty directory of this test's own.
# Argument: the binary.
set -u
scratch="$(mktemp -d "${TMPDIR:-/tmp}/korvu-leftovers.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
TMPDIR="$scratch" TMUX_TMPDIR="$scratch" bash "$(dirname "$0")/exit_key.sh" "$1" >/dev/null ||
  { echo "FAIL: exit_key.sh failed" >&2; exit 1; }
left="$(find "$scratch" -mindepth 1)"
[ -z "$left" ] || { echo "FAIL: left behind: $left" >&2; exit 1; }
echo "PASS: leaves_nothing.sh"
