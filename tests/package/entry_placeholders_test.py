"""The warnings of scripts/build.sh about placeholder addresses in the Plugin
Admin entry: one for each member whose host is in the domain .invalid,
naming the member, its address and the setting that gives it.
    entry_placeholders_test.py DIST_DIR"""
import sys
import unittest

sys.path.insert(0, sys.argv[1])
from entry_placeholders import warnings  # noqa: E402

DEFAULT_REPOSITORY = "https://example.invalid/set-GLYPHON_RELEASE_URL-when-configuring/Glyphon-1.0.0-x64.zip"
DEFAULT_HOMEPAGE = "https://example.invalid/set-GLYPHON_HOMEPAGE-when-configuring"
REAL_REPOSITORY = "https://github.com/someone/glyphon/releases/download/v1.0.0/Glyphon-1.0.0-x64.zip"
REAL_HOMEPAGE = "https://github.com/someone/glyphon"


class PlaceholderWarnings(unittest.TestCase):
    def test_each_placeholder_member_gets_one_warning_with_its_setting(self):
        cases = [
            # repository, homepage, the settings the warnings name
            (DEFAULT_REPOSITORY, DEFAULT_HOMEPAGE, ["GLYPHON_RELEASE_URL", "GLYPHON_HOMEPAGE"]),
            (DEFAULT_REPOSITORY, REAL_HOMEPAGE, ["GLYPHON_RELEASE_URL"]),
            (REAL_REPOSITORY, DEFAULT_HOMEPAGE, ["GLYPHON_HOMEPAGE"]),
            (REAL_REPOSITORY, REAL_HOMEPAGE, []),
            ("https://INVALID/Glyphon-1.0.0-x64.zip", REAL_HOMEPAGE, ["GLYPHON_RELEASE_URL"]),
            ("https://downloads.example.invalid:8443/Glyphon-1.0.0-x64.zip", REAL_HOMEPAGE, ["GLYPHON_RELEASE_URL"]),
            # only the host counts: a path or a longer domain is not the reserved one
            ("https://example.org/invalid/Glyphon-1.0.0-x64.zip", "https://invalid.example.org/", []),
        ]
        for repository, homepage, settings in cases:
            with self.subTest(repository=repository, homepage=homepage):
                found = warnings({"repository": repository, "homepage": homepage, "version": "1.0.0.0"})
                self.assertEqual([s for s in ("GLYPHON_RELEASE_URL", "GLYPHON_HOMEPAGE")
                                  if any("-D" + s + "=" in w for w in found)], settings)
                self.assertEqual(len(found), len(settings))

    def test_the_warning_names_the_member_and_its_address_and_keeps_the_zips_name(self):
        found = warnings({"repository": DEFAULT_REPOSITORY, "homepage": REAL_HOMEPAGE})
        self.assertEqual(len(found), 1)
        self.assertTrue(found[0].startswith("warning: the Plugin Admin entry's repository is a placeholder"))
        self.assertIn("(" + DEFAULT_REPOSITORY + ")", found[0])
        self.assertIn("cmake --preset win64 -DGLYPHON_RELEASE_URL=https://.../Glyphon-1.0.0-x64.zip", found[0])

    def test_the_x86_entrys_warning_names_its_preset_and_zip(self):
        repository = DEFAULT_REPOSITORY.replace("-x64.zip", "-x86.zip")
        found = warnings({"repository": repository, "homepage": DEFAULT_HOMEPAGE}, "win32")
        self.assertEqual(len(found), 2)
        self.assertIn("cmake --preset win32 -DGLYPHON_RELEASE_URL=https://.../Glyphon-1.0.0-x86.zip", found[0])
        self.assertIn("cmake --preset win32 -DGLYPHON_HOMEPAGE=https://.../", found[1])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
