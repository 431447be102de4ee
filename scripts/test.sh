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
ctest --preset default -j "$(nproc)"

cmake --preset sanitized >/dev/null
cmake --build --preset sanitized
ctest --preset sanitized -j "$(nproc)"
