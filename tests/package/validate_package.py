"""Checks the release zip and its Plugin Admin entry as the plug-in list's
validator does, and what the package promises besides:
    validate_package.py ZIP ENTRY HELP_PAGE SOURCE_DATE_EPOCH EDITION
the zip opens; the DLL named after the entry's folder-name lies at its root;
it is a DLL for the editor's EDITION (x64: PE32+ x86-64; x86: PE32 i386) with the six exports of the plug-in interface; its version resource equals the entry's version; the entry's id
is the zip's SHA-256; the zip holds exactly the shipped files, the binaries
stripped and importing no runtime DLL of mingw-w64; the licence carries the
notices of the keysym list that glyphon.exe holds; and what makes two
builds of one commit give the same zip: the entries in byte order of their
names, each dated the configured SOURCE_DATE_EPOCH (the last commit's time;
empty: not configured), with one file mode and nothing of the build machine
(no owner, extra field or comment), and the binaries' link time stamp that
same time."""
import hashlib
import json
import re
import os
import sys
import time
import unittest
import zipfile

from portable_executable import PortableExecutable

ZIP, ENTRY, HELP_PAGE, EPOCH, EDITION = sys.argv[1:6]

SHIPPED = {"Glyphon.dll", "glyphon.exe", "glyphon-default.jsonc", "userdefinitions-model.jsonc",
           "help.htm", "README.md", "CHANGELOG.md", "LICENSE.txt"}
EXPORTS = {"setInfo", "getName", "getFuncsArray", "beNotified", "messageProc", "isUnicode"}
X11PROTO_COPYRIGHT = "/usr/share/doc/x11proto-dev/copyright"
KEYSYM_HEADER = "/usr/include/X11/keysymdef.h"
MINGW_RUNTIME = {"libstdc++-6.dll", "libgcc_s_seh-1.dll", "libgcc_s_dw2-1.dll", "libwinpthread-1.dll"}


class ReleasePackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(ENTRY, encoding="utf-8") as stream:
            cls.entry = json.load(stream)
        with open(ZIP, "rb") as stream:
            cls.zip_bytes = stream.read()
        cls.archive = zipfile.ZipFile(ZIP)

    def binary(self, name):
        return PortableExecutable(self.archive.read(name))

    def test_the_zip_opens_and_is_whole(self):
        self.assertIsNone(self.archive.testzip())

    def test_the_zip_holds_the_shipped_files_at_its_root(self):
        self.assertEqual(set(self.archive.namelist()), SHIPPED)

    def test_the_dll_named_after_the_folder_is_at_the_root(self):
        self.assertEqual(self.entry["folder-name"], "Glyphon")
        self.assertIn(self.entry["folder-name"] + ".dll", self.archive.namelist())

    def test_the_dll_is_one_the_editions_editor_loads(self):
        self.assertTrue(self.binary(self.entry["folder-name"] + ".dll").is_dll_for(EDITION))

    def test_the_zips_name_says_the_edition(self):
        self.assertTrue(os.path.basename(ZIP).endswith("-%s.zip" % EDITION), ZIP)

    def test_the_dll_exports_the_plugin_interface(self):
        self.assertTrue(EXPORTS <= set(self.binary("Glyphon.dll").exports()))

    def test_the_version_resource_equals_the_entrys_version(self):
        self.assertRegex(self.entry["version"], r"^\d+\.\d+\.\d+\.\d+$")
        self.assertEqual(self.binary("Glyphon.dll").file_version(), self.entry["version"])

    def test_the_id_is_the_zips_sha256(self):
        self.assertEqual(self.entry["id"], hashlib.sha256(self.zip_bytes).hexdigest())

    def test_the_entry_has_every_member_of_the_list(self):
        self.assertEqual(self.entry["display-name"], "Glyphon")
        self.assertEqual(self.entry["author"], "The Glyphon authors")
        self.assertRegex(self.entry["npp-compatible-versions"], r"^\[\d+(\.\d+)*,\d*(\.\d+)*\]$")
        for member in ("repository", "homepage", "description"):
            self.assertTrue(self.entry[member].strip(), member)
        self.assertTrue(self.entry["repository"].endswith(".zip"))

    def test_the_binaries_are_stripped_and_bring_no_runtime_dll(self):
        for name in ("Glyphon.dll", "glyphon.exe"):
            binary = self.binary(name)
            self.assertTrue(binary.stripped, name)
            imported = {library.lower() for library in binary.imported_libraries()}
            self.assertTrue(imported, name + " imports nothing: the import table was not read")
            self.assertFalse(imported & MINGW_RUNTIME, name)

    def test_the_licence_carries_the_notices_of_the_keysym_list(self):
        # glyphon.exe holds the table made from x11proto-dev's keysymdef.h.
        licence = self.archive.read("LICENSE.txt").decode("utf-8")
        with open(X11PROTO_COPYRIGHT, encoding="utf-8") as stream:
            stanza = stream.read().split("Files: *\n", 1)[1].split("\nLicense:", 1)[0]
        holders = [line.strip() for line in stanza.splitlines() if line.startswith("\t")]
        self.assertGreater(len(holders), 20, "the copyright file's form has changed")
        with open(KEYSYM_HEADER, encoding="utf-8") as stream:
            header = stream.read().split("*/", 1)[0]
        header_notices = [line.strip() for line in header.splitlines() if line.startswith("Copyright")]
        self.assertEqual(len(header_notices), 2)
        for line in ["Copyright " + holder for holder in holders] + header_notices:
            self.assertIn(line, licence)

    def test_the_user_guide_is_the_generated_page(self):
        with open(HELP_PAGE, "rb") as stream:
            self.assertEqual(self.archive.read("help.htm"), stream.read())


class ReproduciblePackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.archive = zipfile.ZipFile(ZIP)

    def test_the_build_took_the_time_of_the_environment(self):
        # scripts/test.sh sets SOURCE_DATE_EPOCH and configures; a build tree
        # configured with another time (or none) is not the commit's release.
        if "SOURCE_DATE_EPOCH" in os.environ:
            self.assertEqual(EPOCH, os.environ["SOURCE_DATE_EPOCH"],
                             "this build tree was configured with another SOURCE_DATE_EPOCH: configure it again")

    def test_the_entries_are_in_byte_order_of_their_names(self):
        names = self.archive.namelist()
        self.assertEqual(names, sorted(names, key=lambda n: n.encode("utf-8")))

    def test_every_entry_is_dated_the_commits_time(self):
        expected = time.gmtime(int(EPOCH))[:6] if EPOCH else (1980, 1, 1, 0, 0, 0)
        expected = expected[:5] + (expected[5] // 2 * 2,)  # zip keeps even seconds
        for entry in self.archive.infolist():
            self.assertEqual(entry.date_time, expected, entry.filename)

    def test_no_entry_carries_anything_of_the_build_machine(self):
        self.assertEqual(self.archive.comment, b"")
        for entry in self.archive.infolist():
            self.assertEqual((entry.create_system, entry.external_attr >> 16), (3, 0o100644), entry.filename)
            self.assertEqual((entry.extra, entry.comment), (b"", b""), entry.filename)

    def test_the_binaries_carry_the_commits_time_as_their_link_time(self):
        for name in ("Glyphon.dll", "glyphon.exe"):
            stamp = PortableExecutable(self.archive.read(name)).time_date_stamp
            if EPOCH:
                self.assertEqual(stamp, int(EPOCH), name)
            else:  # configured without it: the linker's own time, never none
                self.assertNotEqual(stamp, 0, name)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
