#!/usr/bin/env bash
# Writes the profile the default build is optimised by: the instrumented program plays every
# level of the sample set with the hint bot and boots the whole app once. A profile newer than
# the program is kept.
set -euo pipefail
program=$1
profile=$2
stamp=$profile/.trained
if [ -f "$stamp" ] && [ "$stamp" -nt "$program" ]; then exit 0; fi
rm -rf "$profile"
mkdir -p "$profile"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The seed differs from the benchmarks' seed: the profile follows the same code, not the same games.
level=1
while "$program" play --level "$level" --seed 2 --data "$data/play" --json > /dev/null 2>&1; do
  level=$((level + 1))
done
if [ "$level" -eq 1 ]; then
  echo "train-profile: the instrumented program played no level" >&2
  exit 1
fi
"$program" --seed 2 --data "$data/boot" --json > /dev/null 2>&1 || true
touch "$stamp"
echo "train-profile: $((level - 1)) levels and the app's boot played into $profile"
