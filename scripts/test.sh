#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, headless: once as built
# for use, and once more built with AddressSanitizer and UndefinedBehaviorSanitizer, where
# any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
build_dir=${TOLVENAAR_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure --timeout 300 -j "$(nproc)"

sanitized_dir=${build_dir}-sanitized
cmake -S . -B "$sanitized_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVENAAR_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >/dev/null
cmake --build "$sanitized_dir"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --test-dir "$sanitized_dir" --output-on-failure --timeout 600 -j "$(nproc)"
