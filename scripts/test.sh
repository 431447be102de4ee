#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test,
# headless: once as built for use, and once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer and with assertions on, where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

# The code is formatted as .clang-format says.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The configurations are those of CMakePresets.json.
cmake --preset default >/dev/null
cmake --build --preset default

# The sanitized build compiles while the tests as built for use run, at the lowest
# priority: it takes only the processor time they leave (they mostly wait for windows).
cmake --preset sanitized >/dev/null
sanitized_log=$(mktemp)
trap 'rm -f "$sanitized_log"' EXIT
setsid nice -n 19 cmake --build --preset sanitized >"$sanitized_log" 2>&1 &
sanitized_build=$!
if ! ctest --preset default -j "$(nproc)"; then
  kill -- -"$sanitized_build" 2>/dev/null || true # the build's whole process group
  wait "$sanitized_build" 2>/dev/null || true
  exit 1
fi
build_status=0
wait "$sanitized_build" || build_status=$?
cat "$sanitized_log"
[ "$build_status" -eq 0 ] || exit "$build_status"
ctest --preset sanitized -j "$(nproc)"
