#!/usr/bin/python3
"""The aliases of python3-emoji, typed with `glyphon type` against the
shipped default file: each types the fully-qualified form of its emoji
between "::" and ":", except an alias that is another emoji's CLDR name,
which types that emoji (the CLDR name wins), and the aliases with a double
"_" (python3-emoji's stand-in for a hyphen or for a word in brackets), which
type nothing of their own.

    emoji_aliases_test.py GLYPHON DEFAULT_FILE EMOJI_TEST_FILE
"""
import json
import re
import subprocess
import sys
import unicodedata

import emoji
from emoji.unicode_codes.data_dict import EMOJI_DATA

glyphon, default_file, emoji_test = sys.argv[1:4]

made = re.search(r"and the aliases of python3-emoji (\S+)\.", open(default_file, encoding="utf-8").read())
if not made or made.group(1) != emoji.__version__:
    sys.exit(f"the default file's aliases were made from python3-emoji {made and made.group(1)}, "
             f"this is {emoji.__version__}: run tools/emoji/make_emoji_definitions.py")


def typed_name(alias):
    """The alias as typed: lower case, letters without accents, no apostrophes."""
    plain = "".join(c for c in unicodedata.normalize("NFD", alias) if not unicodedata.combining(c))
    return plain.lower().replace("\u2019", "")


# The emoji of the data, by their text without variation selectors, and the CLDR names folded.
qualified, by_cldr_name = {}, {}
row = re.compile(r"^([0-9A-F ]+?)\s*; (fully-qualified|component)\s*# \S+ E\S+ (.+)$")
for line in open(emoji_test, encoding="utf-8"):
    match = row.match(line)
    if match:
        text = "".join(chr(int(c, 16)) for c in match.group(1).split())
        qualified[text.replace("\ufe0f", "")] = text
        name = re.sub(r"[’'“”]", "", typed_name(match.group(3)))
        by_cldr_name[re.sub(r": |, | ", "_", name)] = text

expected = {}
for key, data in EMOJI_DATA.items():
    for alias in data.get("alias", []):
        name = typed_name(alias.strip(":"))
        if "__" in name:
            continue
        own = qualified[key.replace("\ufe0f", "")]
        expected[name] = by_cldr_name.get(name, own)

names = sorted(expected)
sequences = "".join(" ".join("::" + name + ":") + "\n" for name in names)
result = subprocess.run([glyphon, "type", "--definitions", default_file], input=sequences.encode(),
                        capture_output=True, check=False)
if result.returncode != 0:
    sys.exit(f"glyphon type failed ({result.returncode}): {result.stderr.decode(errors='replace')}")

answers = [json.loads(line) for line in result.stdout.decode().splitlines()]
if len(answers) != len(names):
    sys.exit(f"{len(names)} sequences typed, {len(answers)} answers")
failures = [f"::{n}: typed {a!r}, not {expected[n]!r}" for n, a in zip(names, answers) if a != expected[n]]
for failure in failures:
    print(failure)
print(f"{len(names) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
