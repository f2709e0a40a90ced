"""The user guide in a real browser (Debian's chromium, headless, driven by
chromedriver through selenium):
    help_page_browser_test.py HELP_PAGE GLYPHON ARTIFACTS
the page loads with no console error and nothing from the network; its table
has a row for every definition that `glyphon list --json` lists for the
shipped default file, and one for every rule; typing into the filter leaves
exactly the rows that hold the typed text in some column, whatever its case;
clearing it shows every row again. Screenshots go to ARTIFACTS."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HELP_PAGE, GLYPHON, ARTIFACTS = sys.argv[1:4]

ROW_CELLS = """
return Array.from(document.querySelectorAll(arguments[0] + ' tbody tr'))
    .map(row => Array.from(row.cells).map(cell => cell.textContent));
"""
SHOWN_ROWS = """
return Array.from(document.querySelectorAll('table.listing tbody tr'))
    .map(row => getComputedStyle(row).display !== 'none');
"""


def find_program(name, setting):
    path = os.environ.get(setting) or shutil.which(name)
    if not path:
        raise RuntimeError(name + " not found: install Debian's chromium and chromium-driver, or set " + setting)
    return path


class HelpPageInABrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.listing = json.loads(subprocess.run([GLYPHON, "list", "--json"], check=True, capture_output=True).stdout)
        cls.profile = tempfile.mkdtemp(prefix="glyphon-chromium-")
        options = Options()
        options.binary_location = find_program("chromium", "GLYPHON_CHROMIUM")
        for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=1280,1000", "--user-data-dir=" + cls.profile):
            options.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium will not start as root with its sandbox
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        cls.driver = webdriver.Chrome(service=Service(find_program("chromedriver", "GLYPHON_CHROMEDRIVER")),
                                      options=options)
        cls.driver.get("file://" + os.path.abspath(HELP_PAGE))
        os.makedirs(ARTIFACTS, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.box = self.driver.find_element(By.ID, "definitions-filter")
        self.all_rows = self.driver.execute_script(ROW_CELLS, "table.listing")

    def shown(self):
        return [i for i, shown in enumerate(self.driver.execute_script(SHOWN_ROWS)) if shown]

    def type_into_filter(self, text):
        self.box.send_keys(text)
        self.assertEqual(self.box.get_attribute("value"), text)

    def clear_filter(self):
        self.box.send_keys(Keys.BACK_SPACE * len(self.box.get_attribute("value")))
        self.assertEqual(self.box.get_attribute("value"), "")

    def test_loads_with_no_console_error_and_nothing_from_the_network(self):
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])
        self.assertEqual(self.driver.execute_script("return performance.getEntriesByType('resource').length"), 0)
        self.assertTrue(self.driver.find_element(By.ID, "definitions-shown").text, "the filter's script did not run")
        self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page.png"))

    def test_a_row_for_every_definition_and_rule_in_force(self):
        definitions = self.driver.execute_script(ROW_CELLS, "#definitions-table")
        self.assertEqual([(row[0], row[1], row[2]) for row in definitions],
                         [(d["sequence"], d["result"], " ".join(d["codePoints"])) for d in self.listing["definitions"]])
        rules = self.driver.execute_script(ROW_CELLS, "#rules-table")
        self.assertEqual([row[0] for row in rules], [r["character"] for r in self.listing["rules"]])
        for row in definitions:
            self.assertNotIn("(no name)", row[3], row)
            self.assertTrue(row[4], "a definition outside every section: " + row[0])

    def test_the_filter_leaves_exactly_the_rows_that_match(self):
        arrow = [d["sequence"] for d in self.listing["definitions"] if d["result"] == "\u2192"]
        self.assertTrue({"- >", "- [Right]"} <= set(arrow))
        for typed in ("arrow", "ARROW", "\u2192", "U+2192", "u+2192", "- >"):
            with self.subTest(typed=typed):
                self.type_into_filter(typed)
                expected = [i for i, row in enumerate(self.all_rows) if any(typed.lower() in c.lower() for c in row)]
                shown = self.shown()
                self.assertEqual(shown, expected)
                shown_sequences = {self.all_rows[i][0] for i in shown}
                if typed in ("\u2192", "U+2192", "u+2192"):
                    self.assertTrue(set(arrow) <= shown_sequences)
                if typed == "- >":
                    self.assertIn("- >", shown_sequences)
                    self.assertNotIn("- [Right]", shown_sequences)
                if typed == "arrow":
                    self.assertGreater(len(shown), 20)
                    self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page-filter-arrow.png"))
                self.clear_filter()
                self.assertEqual(len(self.shown()), len(self.all_rows), "clearing the filter shows every row")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
