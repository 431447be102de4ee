#!/usr/bin/env bash
# nakijken on the full-size word list: a poem of 1,000 lines of six Brammels words each
# (dialect words of the list, one in ten misspelt: oa written oo, or a letter doubled),
# against "info" (the loading alone); wall clock of the whole program, the median of RUNS
# runs. With the order of all words kept by an earlier run (as after any start of the
# window), and at the first run with the word list (the near words of the misspelt words
# work the order out and keep it).
# Usage: bench/textcheck_bench.sh TOLVENAAR_CLI WRITE_WORD_LIST [RUNS]
set -euo pipefail
cli=$(realpath "$1")
write_word_list=$(realpath "$2")
runs=${3:-5}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
mkdir "$work/list"
"$write_word_list" "$work/list"
# The dialect words of the dictionary, spread over the whole list, as lines of six.
iconv -f WINDOWS-1252 -t UTF-8 "$work/list/brammels woordenboek.txt" |
  awk -F' > ' 'NF == 2 { sub(/\.$/, "", $2); if ($2 !~ / /) print $2 }' |
  awk '{ words[NR] = $0 } END { step = int(NR / 6000); for (i = step; i <= NR && n < 6000; i += step) { print words[i]; n++ } }' |
  awk 'BEGIN { srand(36) }
       {
         word = $0
         if (rand() < 0.1) {
           if (!sub(/oa/, "oo", word) && word ~ /[a-z]$/) word = word substr(word, length(word), 1)
         }
         line = line (line == "" ? "" : " ") word
         if (NR % 6 == 0) { print line; line = "" }
       }' >"$work/poem.txt"
echo "poem: $(wc -l <"$work/poem.txt") lines, $(wc -w <"$work/poem.txt") words" >&2
# The same with one word in a hundred none of the list's (random letters): no word is one
# step from them, so their near words are looked for.
awk 'BEGIN { srand(37) }
     {
       out = ""
       for (i = 1; i <= NF; i++) {
         w = $i
         if (rand() < 0.01) {
           w = ""
           for (j = 0; j < 7; j++) w = w substr("bdfghklmnprstvwz", 1 + int(rand() * 16), 1) substr("aeiou", 1 + int(rand() * 5), 1)
         }
         out = out (i > 1 ? " " : "") w
       }
       print out
     }' "$work/poem.txt" >"$work/strange.txt"

# shellcheck source=lib/median.sh
source "$(dirname "$0")/lib/median.sh"

echo "| What | nakijken of the poem | info (loading alone) | Beside loading |"
echo "|---|---|---|---|"
prepare=""
"$cli" --map "$work/list" spelling brammels kroo >/dev/null 2>&1 || true # keeps the order
check=$(median "$cli" --map "$work/list" nakijken brammels "$work/poem.txt")
info=$(median "$cli" --map "$work/list" info)
printf '| The order kept | %s s | %s s | %s s |\n' "$check" "$info" "$(awk -v a="$check" -v b="$info" 'BEGIN {printf "%.2f", a - b}')"
check=$(median "$cli" --map "$work/list" nakijken brammels "$work/strange.txt")
printf '| The order kept, one word in a hundred none of the list'"'"'s | %s s | %s s | %s s |\n' "$check" "$info" "$(awk -v a="$check" -v b="$info" 'BEGIN {printf "%.2f", a - b}')"
prepare='rm -rf "$XDG_CACHE_HOME"'
check=$(median "$cli" --map "$work/list" nakijken brammels "$work/poem.txt")
printf '| None kept (first run) | %s s | %s s | %s s |\n' "$check" "$info" "$(awk -v a="$check" -v b="$info" 'BEGIN {printf "%.2f", a - b}')"
check=$(median "$cli" --map "$work/list" nakijken brammels "$work/strange.txt")
printf '| None kept, one word in a hundred none of the list'"'"'s (the order worked out and kept) | %s s | %s s | %s s |\n' "$check" "$info" "$(awk -v a="$check" -v b="$info" 'BEGIN {printf "%.2f", a - b}')"
"$cli" --map "$work/list" nakijken brammels "$work/poem.txt" | wc -l | sed 's/^/unknown words: /' >&2
