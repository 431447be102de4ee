#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised and runs them: the core's, then
# the window's (headless). Arguments go to both benchmark programs
# (e.g. --benchmark_filter=Load).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tolvenaar_bench tolvenaar_window_bench
build-release/bench/tolvenaar_bench "$@"
build-release/bench/tolvenaar_window_bench "$@"
