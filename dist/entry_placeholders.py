"""Warns when the Plugin Admin entry still holds a placeholder address, that
is, one in the reserved domain .invalid, which never resolves (the build's
defaults until GLYPHON_RELEASE_URL and GLYPHON_HOMEPAGE are configured):
    entry_placeholders.py ENTRY [PRESET]
prints one warning per such member on standard error, naming the configure
preset of the entry's build (win64 unless PRESET says otherwise); the exit status is 0
either way (a test build needs no real address). Standard library only."""
import json
import sys
import urllib.parse

SETTINGS = {
    "repository": ("GLYPHON_RELEASE_URL", "the address Plugin Admin downloads the zip from"),
    "homepage": ("GLYPHON_HOMEPAGE", "the project's home page that Plugin Admin links to"),
}


def is_placeholder(address):
    host = urllib.parse.urlsplit(address).hostname or ""
    return host == "invalid" or host.endswith(".invalid")


def warnings(entry, preset="win64"):
    found = []
    for member, (setting, meaning) in SETTINGS.items():
        address = entry.get(member, "")
        if is_placeholder(address):
            example = "https://.../" + (address.rsplit("/", 1)[-1] if member == "repository" else "")
            found.append("warning: the Plugin Admin entry's %s is a placeholder (%s), not %s: "
                         "configure it with cmake --preset %s -D%s=%s, then run scripts/build.sh again"
                         % (member, address, meaning, preset, setting, example))
    return found


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: entry_placeholders.py ENTRY [PRESET]")
    with open(sys.argv[1], encoding="utf-8") as stream:
        for line in warnings(json.load(stream), *sys.argv[2:]):
            print(line, file=sys.stderr)
