# Sourced by the command-line benchmarks.
# median COMMAND...: the median wall-clock seconds of $runs runs of COMMAND (standard input
# from $input, else none; output thrown away; its exit status not counted: nakijken ends
# with 1 when it found unknown words); $prepare runs before each.
median() {
  local times=()
  for _ in $(seq "$runs"); do
    eval "${prepare:-}"
    local start end
    start=$(date +%s%N)
    "$@" <"${input:-/dev/null}" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=("$(((end - start) / 1000000))")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {printf "%.2f", a[int((NR + 1) / 2)] / 1000}'
}
