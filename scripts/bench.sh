#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised and runs them: the core's, then
# the window's (headless), then tolvenaar-cli's many questions in one run, a poem checked
# and its answers as a helper process. Arguments go to
# both benchmark programs (e.g. --benchmark_filter=Load).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tolvenaar_bench tolvenaar_window_bench \
  tolvenaar-cli tolvenaar_bench_write_word_list
build-release/bench/tolvenaar_bench "$@"
build-release/bench/tolvenaar_window_bench "$@"
# The command-line program as a script runs it (its own timing; no benchmark arguments).
bench/cli_bench.sh build-release/bin/tolvenaar-cli build-release/bench/tolvenaar_bench_write_word_list
# A poem checked (nakijken) on the full-size word list.
bench/textcheck_bench.sh build-release/bin/tolvenaar-cli build-release/bench/tolvenaar_bench_write_word_list
# A helper process asked a line at a time, on the sample word list.
bench/helper_latency.py build-release/bin/tolvenaar-cli data
