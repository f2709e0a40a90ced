#!/usr/bin/python3
"""Writes the emoji section of dist/Glyphon/glyphon-default.jsonc.

Run by a developer when the data changes (a new unicode-data or
python3-emoji package), and the changed default file committed:

    tools/emoji/make_emoji_definitions.py [DEFAULT_FILE]

Every fully-qualified emoji of unicode-data's emoji/emoji-test.txt (and the
components, the skin tones and hair styles on their own) gets its CLDR short
name as it is typed on a US keyboard: letters without their accents, lower
case, apostrophes and curly quotes dropped, ": ", ", " and spaces as "_".
python3-emoji's aliases (thumbsup, +1, tada ...) are added, folded the same
way, for the fully-qualified form of their emoji; an alias that is another
emoji's CLDR name is left out (the CLDR name wins). Each name is written
between "::" and ":". The section lies between the two marker lines below;
the rest of the file is left as it is.
"""
import re
import sys
import unicodedata
from pathlib import Path

import emoji
from emoji.unicode_codes.data_dict import EMOJI_DATA

EMOJI_TEST = Path("/usr/share/unicode/emoji/emoji-test.txt")
DEFAULT_FILE = Path(__file__).resolve().parents[2] / "dist/Glyphon/glyphon-default.jsonc"

BEGIN = "    // ---- emoji: made by tools/emoji/make_emoji_definitions.py, do not edit by hand"
END = "    // ---- end of emoji"
SECTION_TITLE = "    // ======================================================================\n    // Emoji\n"
RULES_SECTION = "    // ======================================================================\n    // Implicit combining rules"

PREFIX, SUFFIX = "::", ":"
TYPEABLE = re.compile(r"[a-z0-9_&().!#*+\-]+")
ROW = re.compile(r"^([0-9A-F ]+?)\s*; (fully-qualified|component)\s*# \S+ E\S+ (.+)$")

SECTION_HEADER = """\
    // ======================================================================
    // Emoji
    // Two colons, the emoji's short name, and a colon: :: t a d a : types
    // the party popper, :: + 1 : or :: t h u m b s _ u p : the thumbs up.
    // The names are the emoji's names in the Unicode data, typed on a US
    // keyboard: lower case, letters without accents, no apostrophes, and _
    // for a space: ::grinning_face: ::flag_turkey: ::pinata: ::two_oclock:.
    // Skin tones are part of the name: ::thumbs_up_medium_skin_tone:.
    // The shortcodes of chat and code-hosting sites work too (::smile:
    // ::heart: ::+1: ::tada:), except where one is another emoji's own
    // name: ::cat: is the cat, ::cat_face: the cat's face.
    // The closing colon ends the name, so each types as soon as it is typed.
    // Two colons begin the names, not one: a single : is the diaeresis of
    // the combiner (: a types a with diaeresis at once), which a name
    // beginning with : and a letter would hold up.
    // ======================================================================
"""


def fold(name):
    """A name as a US keyboard types it."""
    letters = "".join(c for c in unicodedata.normalize("NFD", name) if unicodedata.category(c) != "Mn")
    letters = letters.lower()
    for dropped in "'\u2019\u201c\u201d":
        letters = letters.replace(dropped, "")
    for spaced in (": ", ", ", " "):
        letters = letters.replace(spaced, "_")
    if not TYPEABLE.fullmatch(letters):
        sys.exit(f"{name!r} folds to {letters!r}, which holds a character a US keyboard does not type")
    return letters


def read_emoji_test():
    """The rows (emoji, CLDR name, group, subgroup) and the file's version and date."""
    rows, version, date = [], None, None
    group = subgroup = ""
    for line in EMOJI_TEST.read_text(encoding="utf-8").splitlines():
        if line.startswith("# Version: "):
            version = line.split(": ", 1)[1].strip()
        elif line.startswith("# Date: "):
            date = line.split(": ", 1)[1].split(",")[0].strip()
        elif line.startswith("# group: "):
            group = line.split(": ", 1)[1]
        elif line.startswith("# subgroup: "):
            subgroup = line.split(": ", 1)[1]
        else:
            match = ROW.match(line)
            if match:
                text = "".join(chr(int(c, 16)) for c in match.group(1).split())
                rows.append((text, match.group(3), group, subgroup, match.group(2)))
    if not version or not date:
        sys.exit(f"{EMOJI_TEST} names no version or date")
    return rows, version, date


def unqualified(text):
    return text.replace("\ufe0f", "")


def shortcodes():
    """Lines of the section and the aliases left out, with their reasons."""
    rows, version, date = read_emoji_test()
    cldr = {}  # folded name -> emoji
    for text, name, *_ in rows:
        folded = fold(name)
        if folded in cldr:
            sys.exit(f"two emoji fold to {folded!r}")
        cldr[folded] = text
    qualified = {unqualified(text): text for text, *_ in rows}

    aliases = {}  # emoji -> its aliases
    taken = {}  # alias -> emoji, to find two emoji with one alias
    left_out = []
    for key, data in sorted(EMOJI_DATA.items()):
        for alias in data.get("alias", []):
            folded = fold(alias.strip(":"))
            text = qualified.get(unqualified(key))
            if "__" in folded:
                left_out.append((folded, text or key, "a double _, where python3-emoji stands it for a hyphen or a word in brackets"))
            elif text is None:
                left_out.append((folded, key, "its emoji is not in emoji-test.txt"))
            elif cldr.get(folded, text) != text:
                left_out.append((folded, text, f"the CLDR name of {cldr[folded]}"))
            elif cldr.get(folded) == text or folded in aliases.get(text, []):
                continue  # the emoji's own name already, or the same alias twice
            elif taken.get(folded, text) != text:
                left_out.append((folded, text, f"also an alias of {taken[folded]}"))
            else:
                taken[folded] = text
                aliases.setdefault(text, []).append(folded)
    # An alias two emoji claim is no one's.
    for folded, text, reason in left_out:
        if reason.startswith("also an alias of "):
            other = taken.pop(folded, None)
            if other is not None:
                aliases[other].remove(folded)
                left_out.append((folded, other, f"also an alias of {text}"))

    lines = [
        f"    // Made from emoji-test.txt Version {version}, Date {date} (Debian unicode-data),",
        f"    // and the aliases of python3-emoji {emoji.__version__}.",
    ]
    heading = None
    for text, name, group, subgroup, _ in rows:
        if (group, subgroup) != heading:
            heading = (group, subgroup)
            lines.append(f"    // {group}: {subgroup}")
        names = [fold(name)] + sorted(aliases.get(text, []))
        members = ", ".join(f'"{PREFIX}{n}{SUFFIX}": "{text}"' for n in names)
        lines.append(f"    {members},")
    return lines, left_out


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_FILE
    text = target.read_text(encoding="utf-8")
    lines, left_out = shortcodes()
    section = SECTION_HEADER + BEGIN + "\n" + "\n".join(lines) + "\n" + END + "\n\n"
    if BEGIN in text:
        start = text.index(SECTION_TITLE)
        end = text.index(END) + len(END) + 1
        while text[end] == "\n":
            end += 1
        text = text[:start] + section + text[end:]
    else:
        at = text.index(RULES_SECTION)
        text = text[:at] + section + text[at:]
    target.write_text(text, encoding="utf-8")
    for folded, key, reason in sorted(set(left_out)):
        print(f"left out: {PREFIX}{folded}{SUFFIX} ({key}): {reason}")


if __name__ == "__main__":
    main()
