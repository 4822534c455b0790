#!/usr/bin/env python3
"""Writes the benchmark scores: each page is filled bar by bar, then token by
token, as long as the page holds them (`ulvo-cli trace --printer` shows no
page-full message).

    bench/scores/make_scores.py build-bench/ulvo-cli
"""
import itertools
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CLI = sys.argv[1] if len(sys.argv) > 1 else "build-bench/ulvo-cli"
LAST_SYSTEM_Y = 15600


def encode(key, time, text):
    """The full form: CR LF lines, numbers with their sign blank and a blank
    after, the text in Windows-1254."""
    lines = [len(key) - 1]
    for accidental, pitch in key:
        lines += [accidental, pitch]
    lines += list(time)
    out = b"".join((b" " if n >= 0 else b"") + str(n).encode() + b" \r\n" for n in lines)
    return out + text.encode("cp1254") + b"\r\n"


def trace(path, text):
    with open(path, "wb") as f:
        f.write(encode(KEY, TIME, text))
    # On the printer every advance past the last system shows a message.
    out = subprocess.run([CLI, "trace", path, "--printer", "--cursor", str(len(text))],
                         capture_output=True, check=True, text=True).stdout.splitlines()
    caret_y = float(out[-2].split()[2])
    return not any(line.startswith("message") for line in out), caret_y


def fill(name, bars, tail):
    """As many bars as fit, then single tokens of tail while they fit."""
    path = os.path.join(HERE, name)
    text = ""
    for bar in itertools.cycle(bars):
        if not trace(path, text + bar)[0]:
            break
        text += bar
    for token in itertools.cycle(tail):
        if not trace(path, text + token)[0]:
            break
        text += token
    fits, caret_y = trace(path, text)
    assert fits and caret_y == LAST_SYSTEM_Y, (name, caret_y)
    print(f"{name}: {len(text)} characters")


# Dense sixteenths and thirty-seconds: accidentals, dots, slurs, triplets.
KEY, TIME = [(8, 11), (3, 15)], (2, 4)
fill("dense.ulv", [
    "(7S7L7T7d)'#5r5m5f5s7r7d/",
    "7L.5S(7F7M)'(8R8M8F3/",
    "$5d5T5L5S7F7S'*7L.5T/",
    "(5s5l5t5u)'-7s7f'(8m8r8d3/",
    "=7T7d(7r.5m)'b5f5r5d5T7L/",
], ["7S", "7L", "7T", "7d"])

# Quarter notes under a key signature of seven entries.
KEY, TIME = [(8, 11), (8, 14), (7, 10), (6, 13), (8, 9), (5, 12), (4, 15)], (4, 4)
fill("quarters.ulv", ["4S4L4T4d/", "4r4m4f4r/", "4d4T4L4S/", "4F4M4R4F/"], ["4S"])

# Bracket texts, signs, rests and repeats.
KEY, TIME = [(3, 15)], (3, 4)
fill("brackets.ulv", [
    "{[1. Hane\"4S4L4T}]",
    "[2. Hane\"4d4r4m/]",
    "\u00ab4S2?/",
    "[Miyan\"2L.4T/]",
    "\u00bb8?8T4d4r/",
    "[Son\"4m4f\u00a9/]",
    "[3. (c)\"4T4L!]",
], ["4S"])

# Changes of usul and section marks between the bars of an aksak piece.
KEY, TIME = [(7, 11), (3, 12)], (9, 8)
fill("usul.ulv", [
    "[\u00a79/8 Aksak =200\"]4L8T8d4r4m./",
    "4r8m8r4d4T./",
    "[\u00a76/8 Y\u00fcr\u00fcksemai =300\"]4r8m4f8s/",
    "4m8r4d./",
    "[\u00a7Teslim\"]8m8f8m8r4d4T./",
], ["4S"])
