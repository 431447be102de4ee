#!/usr/bin/env python3
"""tolvenaar-cli as an editor's helper process: started once with "-" and --json, it is
sent a line at a time, and each answer (one JSON line) is awaited before the next line is
written. Prints, per command, the median and the largest time from a line written to its
answer read, over QUESTIONS questions (the first, which waits for the loading, left out).

Usage: bench/helper_latency.py TOLVENAAR_CLI WORD_LIST_FOLDER [QUESTIONS]
"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

cli, folder = sys.argv[1], sys.argv[2]
questions = int(sys.argv[3]) if len(sys.argv) > 3 else 200
random.seed(1)
letters = "abcdeghiklmnoprstuvwz"
# Texts of two to seven letters: many find words, many find none (and get near words).
texts = ["".join(random.choice(letters) for _ in range(random.randint(2, 7)))
         for _ in range(questions)]

# What the program keeps between runs goes to a folder of the benchmark's own.
cache = tempfile.TemporaryDirectory()
environment = dict(os.environ, XDG_CACHE_HOME=cache.name)

print("| Command | Median | Largest |")
print("|---|---|---|")
for command in (["woord", "nederlands"], ["woord", "brammels"], ["spelling", "brammels"],
                ["rijmop", "nederlands"], ["vertaal", "nederlands"]):
    helper = subprocess.Popen([cli, "--map", folder, "--json", *command, "-"],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, bufsize=0, env=environment)
    times = []
    for text in ["kraai"] + texts:
        start = time.perf_counter()
        helper.stdin.write((text + "\n").encode())
        if not helper.stdout.readline():
            sys.exit(f"no answer to {text!r} from {' '.join(command)}")
        times.append((time.perf_counter() - start) * 1000)
    helper.stdin.close()
    helper.wait()
    times = times[1:]
    print(f"| `{' '.join(command)}` | {statistics.median(times):.2f} ms | {max(times):.2f} ms |")
