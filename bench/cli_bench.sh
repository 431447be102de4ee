#!/usr/bin/env bash
# tolvenaar-cli on the full-size word list: one lookup against 1,000 lookups through "-"
# (one text a line on standard input, Dutch words spread over the whole list), wall clock
# of the whole program, the median of RUNS runs. Measured with the order of all words
# kept by an earlier start (the state after any start of the window, or a run of many
# questions) and at the first run with the word list (none kept: the many questions work
# it out beside their answers and keep it, the single one does not). Then the near words,
# with the order and their index kept: "spelling" of a text that finds nothing against
# "info" (the loading alone), and 1,000 random texts of 2 to 4 letters through "-", many
# of which find nothing, against one lookup.
# Usage: bench/cli_bench.sh TOLVENAAR_CLI WRITE_WORD_LIST [RUNS]
set -euo pipefail
cli=$(realpath "$1")
write_word_list=$(realpath "$2")
runs=${3:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache" # what the program keeps between runs
mkdir "$work/list"
"$write_word_list" "$work/list"
words=/usr/share/dict/dutch
step=$(($(wc -l <"$words") / 1000))
step=$((step > 0 ? step : 1))
awk -v step="$step" 'NR % step == 0' "$words" | head -n 1000 >"$work/questions"
awk 'BEGIN {
  srand(33)
  for (i = 0; i < 1000; i++) {
    n = 2 + int(rand() * 3)
    text = ""
    for (j = 0; j < n; j++)
      text = text substr("abcdefghijklmnopqrstuvwxyz", 1 + int(rand() * 26), 1)
    print text
  }
}' >"$work/random"

# shellcheck source=lib/median.sh
source "$(dirname "$0")/lib/median.sh"

row() { # row WHAT ONE MANY
  printf '| %s | %s s | %s s | %s× |\n' "$1" "$2" "$3" "$(awk -v a="$2" -v b="$3" 'BEGIN {printf "%.2f", b / a}')"
}

echo "| What | One lookup | 1,000 lookups through - | Ratio |"
echo "|---|---|---|---|"
input=/dev/null
prepare=""
"$cli" --map "$work/list" woord nederlands - <"$work/questions" >/dev/null # keeps the order
one=$(median "$cli" --map "$work/list" woord nederlands kraai)
input=$work/questions
many=$(median "$cli" --map "$work/list" woord nederlands -)
row "the order kept by an earlier start" "$one" "$many"
manyJson=$(median "$cli" --map "$work/list" woord nederlands - --json)
row "the same, --json" "$one" "$manyJson"
prepare='rm -rf "$XDG_CACHE_HOME"'
input=/dev/null
one=$(median "$cli" --map "$work/list" woord nederlands kraai)
input=$work/questions
many=$(median "$cli" --map "$work/list" woord nederlands -)
row "the first run with the word list (none kept)" "$one" "$many"

# The near words, with the order of all words and the near words' index kept (the first
# run keeps the index).
prepare=""
input=/dev/null
"$cli" --map "$work/list" spelling nederlands xqzkvv >/dev/null
one=$(median "$cli" --map "$work/list" woord nederlands kraai)
input=$work/random
many=$(median "$cli" --map "$work/list" woord nederlands -)
row "1,000 random texts of 2 to 4 letters, many finding nothing; the order and the near words' index kept" "$one" "$many"

echo
echo "| What | info (loading) | spelling of a text that finds nothing | Beyond info |"
echo "|---|---|---|---|"
input=/dev/null
info=$(median "$cli" --map "$work/list" info)
spelling=$(median "$cli" --map "$work/list" spelling nederlands xqzkvv)
printf "| the order and the near words' index kept | %s s | %s s | %s ms |\n" "$info" "$spelling" \
  "$(awk -v a="$info" -v b="$spelling" 'BEGIN {printf "%.0f", (b - a) * 1000}')"
