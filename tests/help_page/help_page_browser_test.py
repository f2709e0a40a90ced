"""The user guide in a real browser (Debian's chromium, headless, driven by
chromedriver through selenium):
    help_page_browser_test.py HELP_PAGE GLYPHON ARTIFACTS
the page loads with no console error and nothing from the network; its
definitions table has a row for every definition that `glyphon list --json`
lists for the shipped default file, in the file's sections, and one row for
every rule; every way of typing a character that the combiner table shows,
and the code point sequences the page answers for single characters, type
that character through `glyphon type` (the plug-in's engine); the filter
keeps the rows where every typed word begins a word of the row, or that
hold the one character or code point typed; the filter bar never covers the
tables' heads, the columns keep their widths, and at a phone's width nothing
scrolls sideways. Screenshots go to ARTIFACTS."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HELP_PAGE, GLYPHON, ARTIFACTS, LOOKUP_ANSWERS, DEFAULT_FILE = sys.argv[1:6]
WIDE, PHONE = (1366, 900), (390, 844)

# Every row of a table (not the section titles): its cells' texts, the
# result's own text, its section and whether it is shown.
ROWS = """
return Array.from(document.querySelectorAll(arguments[0] + ' tbody tr:not(.section-title)')).map(row => ({
    cells: Array.from(row.cells).map(cell => cell.textContent),
    glyph: (row.querySelector('.glyph') || {}).textContent,
    section: row.parentElement.getAttribute('data-section'),
    shown: row.offsetParent !== null,
}));
"""
SET_FILTER = """
const box = document.getElementById('definitions-filter');
box.value = arguments[0];
box.dispatchEvent(new Event('input'));
"""
ANSWER = """
const keys = id => { const k = document.getElementById(id); return k ? k.textContent : null; };
const answer = document.getElementById('character-answer');
return { shown: !answer.hidden, text: answer.textContent, hexadecimal: keys('hexadecimal-keys'),
         reference: keys('reference-keys') };
"""


def find_program(name, setting):
    path = os.environ.get(setting) or shutil.which(name)
    if not path:
        raise RuntimeError(name + " not found: install Debian's chromium and chromium-driver, or set " + setting)
    return path


def keys_to_notation(shown):
    """The page writes Enter as "Enter"; the tool's notation writes \\r."""
    return " ".join("\\r" if key == "Enter" else key for key in shown.split(" "))


def plugin_look_up(code_points):
    """The plug-in's own look-up: for each code point, its bare code point way and its reference way."""
    out = subprocess.run([LOOKUP_ANSWERS, DEFAULT_FILE, *["%X" % c for c in code_points]], check=True,
                         capture_output=True, text=True).stdout
    return [tuple(line.split("\t")) for line in out.splitlines()]


def type_through_engine(sequences):
    out = subprocess.run([GLYPHON, "type", *sequences], check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


# The cells that hold keys, by table.
KEY_CELLS = {"definitions": (0,), "combiner": (1, 2), "rules": (0,)}


def row_words(table, row):
    """The filter's rule, said once more: (words that a query word begins,
    keys that it equals). Words: the keys of a key cell run together (Enter
    left out), split into runs of letters and digits; the pieces of the
    other cells between spaces and commas, and their runs; the runs of the
    row's section. Keys: the keys of the key cells as written."""
    words, keys = [], []
    for i, text in enumerate(row["cells"]):
        if i in KEY_CELLS[table]:
            cell_keys = [key for key in text.split(" ") if key]
            keys.extend(key.lower() for key in cell_keys)
            words.extend(w.lower() for w in re.findall(r"[^\W_]+", "".join(k for k in cell_keys if k != "Enter")))
            continue
        for piece in re.split(r"[\s,]+", text):
            if piece:
                words.append(piece.lower())
                words.extend(w.lower() for w in re.findall(r"[^\W_]+", piece))
    words.extend(w.lower() for w in re.findall(r"[^\W_]+", row["section"] or ""))
    return words, keys


def matches_words(table, row, query_words):
    words, keys = row_words(table, row)
    return all(word in keys or any(w.startswith(word) for w in words) for word in query_words)


def holds(table, row, character):
    """The row's result holds the character, a key cell has it as a key, or
    a cell names its code point."""
    keys = [" " if key == "\\s" else key for i in KEY_CELLS[table] for key in row["cells"][i].split(" ")]
    codes = [int(code, 16) for code in re.findall(r"U\+([0-9A-F]{4,6})", " ".join(row["cells"]))]
    return character in (row["glyph"] or "") or character in keys or ord(character) in codes


class HelpPageInABrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.listing = json.loads(subprocess.run([GLYPHON, "list", "--json"], check=True, capture_output=True).stdout)
        cls.profile = tempfile.mkdtemp(prefix="glyphon-chromium-")
        options = Options()
        options.binary_location = find_program("chromium", "GLYPHON_CHROMIUM")
        for flag in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=%d,%d" % WIDE, "--user-data-dir=" + cls.profile):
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
        self.set_width(WIDE)
        self.set_filter("")
        self.box = self.driver.find_element(By.ID, "definitions-filter")

    def set_width(self, size):
        """The viewport exactly as wide as asked, or the test cannot say anything."""
        self.driver.set_window_size(*size)
        inner = self.driver.execute_script("return window.innerWidth")
        if inner != size[0]:
            outer = self.driver.execute_script("return window.outerWidth")
            self.driver.set_window_size(size[0] + outer - inner, size[1])
        self.assertEqual(self.driver.execute_script("return window.innerWidth"), size[0])

    def set_filter(self, text):
        self.driver.execute_script(SET_FILTER, text)

    def rows(self, table):
        return self.driver.execute_script(ROWS, "#" + table + "-table")

    def shown_rows(self, table):
        return [row for row in self.rows(table) if row["shown"]]

    def type_into_filter(self, text):
        self.box.send_keys(text)
        self.assertEqual(self.box.get_attribute("value"), text)

    def clear_filter(self):
        self.box.send_keys(Keys.BACK_SPACE * len(self.box.get_attribute("value")))
        self.assertEqual(self.box.get_attribute("value"), "")

    def test_an_address_with_a_character_opens_the_page_filtered_to_it(self):
        # What "Keys for this character..." opens: the page's address with the code point as its fragment.
        try:
            self.driver.get("file://" + os.path.abspath(HELP_PAGE) + "#U+00E9")
            self.box = self.driver.find_element(By.ID, "definitions-filter")
            self.assertEqual(self.box.get_attribute("value"), "U+00E9")
            answer = self.driver.execute_script(ANSWER)
            self.assertTrue(answer["shown"])
            self.assertEqual(answer["reference"], "& # x E 9 ;")
            # The page's own links name sections: they leave the filter alone.
            self.driver.get("file://" + os.path.abspath(HELP_PAGE) + "#menu")
            self.assertEqual(self.box.get_attribute("value"), "U+00E9")
        finally:
            self.driver.get("file://" + os.path.abspath(HELP_PAGE))

    def test_loads_with_no_console_error_and_nothing_from_the_network(self):
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])
        self.assertEqual(self.driver.execute_script("return performance.getEntriesByType('resource').length"), 0)
        self.assertTrue(self.driver.find_element(By.ID, "definitions-shown").text, "the filter's script did not run")
        self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page-1366.png"))

    def test_a_row_for_every_definition_and_rule_in_force(self):
        definitions = self.rows("definitions")
        self.assertEqual(sorted((row["cells"][0], row["glyph"], row["cells"][2]) for row in definitions),
                         sorted((d["sequence"], d["result"], " ".join(d["codePoints"]))
                                for d in self.listing["definitions"]))
        for row in definitions:
            self.assertNotIn("(no name)", row["cells"][3], row)
            self.assertTrue(row["section"], "a definition outside every section: " + row["cells"][0])
        rules = self.rows("rules")
        self.assertEqual([row["cells"][0] for row in rules], [r["character"] for r in self.listing["rules"]])

    def test_sequences_sort_as_a_person_reads_them(self):
        sequences = [row["cells"][0] for row in self.rows("definitions")]
        for earlier, later in (("( 2 )", "( 1 9 )"), ("( 9 )", "( 1 0 )"), ("a e", "A E")):
            with self.subTest(earlier=earlier, later=later):
                self.assertLess(sequences.index(earlier), sequences.index(later))

    def test_every_way_the_combiner_table_shows_types_its_character(self):
        rows = self.rows("combiner")
        by_result = {row["glyph"]: row for row in rows}
        for character, marks_first, letter_first in (("\u00e9", "' e", "e ' Enter"), ("\u0151", "' ' o", "o ' ' Enter"),
                                                     ("\u00fc", "\" u", "u \" Enter"), ("\u1ebf", "^ ' e", "e ^ ' Enter"),
                                                     ("\u1e09", ", ' c", "c , ' Enter")):
            with self.subTest(character=character):
                self.assertEqual(by_result[character]["cells"][1:3], [marks_first, letter_first])
        self.assertGreater(len(rows), 400)
        sequences, expected = [], []
        for row in rows:
            self.assertEqual(row["cells"][3], "U+%04X" % ord(row["glyph"]), row)
            self.assertEqual(row["cells"][4], unicodedata.name(row["glyph"]), row)
            for shown in row["cells"][1:3]:
                if shown:
                    sequences.append(keys_to_notation(shown))
                    expected.append(row["glyph"])
        self.assertEqual(type_through_engine(sequences), expected)

    def test_the_filter_keeps_the_rows_that_match_in_each_table(self):
        tables = ("definitions", "combiner", "rules")
        every = {table: self.rows(table) for table in tables}
        cases = (
            # (typed, {table: results that must be shown}, {table: results that must not})
            ("arrow", {"definitions": ["\u2192", "\u2190"]}, {"definitions": ["\u202f"]}),
            ("ARROW", {"definitions": ["\u2192"]}, {"definitions": ["\u202f"]}),
            ("\u2192", {"definitions": ["\u2192"]}, {}),
            ("U+2192", {"definitions": ["\u2192"]}, {}),
            ("u+2192", {"definitions": ["\u2192"]}, {}),
            ("- >", {"definitions": ["\u2192"]}, {}),
            ("\u00e9", {"combiner": ["\u00e9"]}, {"combiner": ["\u00c9", "\u1ebf"]}),
            ("U+00E9", {"combiner": ["\u00e9"]}, {"combiner": ["\u00c9"]}),
            ("u+e9", {"combiner": ["\u00e9"]}, {"combiner": ["\u00c9"]}),
            ("\u00fc", {"combiner": ["\u00fc"]}, {"combiner": ["\u00dc"]}),
            ("\u0151", {"combiner": ["\u0151"]}, {}),
            ("e acute", {"combiner": ["\u00e9", "\u00c9", "\u1ebf"]}, {"combiner": ["\u00e8", "\u00fa", "\u01d8"]}),
            ("ss", {"definitions": ["\u00df"]}, {}),  # the keys run together, as the name is written
            # Emoji by the words of their names (the name's pieces between "_").
            ("smile", {"definitions": ["\U0001f604", "\U0001f63c"]}, {"definitions": ["\U0001f600"]}),
            ("heart", {"definitions": ["\u2764\ufe0f", "\U0001f60d"]}, {"definitions": ["\U0001f604"]}),
            ("flag", {"definitions": ["\U0001f1f9\U0001f1f7", "\U0001f3f4\u200d\u2620\ufe0f"]},
             {"definitions": ["\U0001f983"]}),
            ("flag turkey", {"definitions": ["\U0001f1f9\U0001f1f7"]}, {"definitions": ["\U0001f983"]}),
            ("U+0301", {}, {}),
        )
        for typed, wanted, unwanted in cases:
            with self.subTest(typed=typed):
                self.type_into_filter(typed)
                for table in tables:
                    shown = self.shown_rows(table)
                    query = unicodedata.normalize("NFC", typed)
                    code = re.fullmatch(r"\s*[uU]\+([0-9a-fA-F]{1,6})\s*", query)
                    if code or len(query) == 1:
                        character = chr(int(code.group(1), 16)) if code else query
                        expected = [row for row in every[table] if holds(table, row, character)]
                    else:
                        words = query.lower().split()
                        expected = [row for row in every[table] if matches_words(table, row, words)]
                    self.assertEqual([row["cells"] for row in shown], [row["cells"] for row in expected], table)
                    counter = self.driver.find_element(By.ID, table + "-shown").text
                    self.assertEqual(counter, "%d of %d rows" % (len(shown), len(every[table])))
                    results = [row["glyph"] for row in shown]
                    for result in wanted.get(table, []):
                        self.assertIn(result, results, table)
                    for result in unwanted.get(table, []):
                        self.assertNotIn(result, results, table)
                if typed == "- >":
                    sequences = [row["cells"][0] for row in self.shown_rows("definitions")]
                    self.assertIn("- >", sequences)
                    self.assertNotIn("- [Right]", sequences)
                if typed in ("smile", "heart", "flag"):
                    sections = {row["section"] for row in self.shown_rows("definitions")
                                if row["cells"][0].startswith(": : ")}
                    self.assertEqual(sections, {"Emoji"}, "the emoji are in a section of their own")
                if typed == "U+0301":
                    self.assertEqual([row["cells"][0] for row in self.shown_rows("rules")], ["'", "/"])
                if typed == "e acute":
                    self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page-1366-e-acute.png"))
                self.clear_filter()
                for table in tables:
                    self.assertEqual(len(self.shown_rows(table)), len(every[table]), "clearing shows every row")
                    self.assertEqual(self.driver.find_element(By.ID, table + "-shown").text,
                                     "%d rows" % len(every[table]))

    def test_one_character_gets_its_code_point_sequences_which_the_engine_types(self):
        self.type_into_filter("\ua66e")
        answer = self.driver.execute_script(ANSWER)
        self.assertTrue(answer["shown"])
        self.assertEqual((answer["hexadecimal"], answer["reference"]), ("a 6 6 e Enter", "& # x A 6 6 E ;"))
        self.assertEqual(self.shown_rows("combiner"), [])
        self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page-1366-unlisted-character.png"))
        self.clear_filter()
        self.assertFalse(self.driver.execute_script(ANSWER)["shown"])

        # Code points whose first digits spell a definition (ae, ff, 12, 34, 88, ee),
        # below 16, from U+11000 on, of six digits, controls, spaces, the last one.
        sample = ["\u00e9", "\u00ae", "\u00ff", "\u1234", "\u3400", "\u8800", "\uee00", "\uae00", "\uff21",
                  "\U00012345", "\U0001F600", "\U0001F1EB", "\ua66e", "A", "\u00a0", "\u2009", "\ufffd", "\u0041\ufe0f"]
        codes = ["U+0000", "U+0009", "U+000D", "U+0012", "U+001B", "U+0088", "U+10FFFF", "U+100000", "U+10FFFD", "u+34"]
        sequences, expected, page_answers, code_points = [], [], [], []
        for query in sample + codes:
            with self.subTest(query=query):
                self.set_filter(query)
                answer = self.driver.execute_script(ANSWER)
                self.assertTrue(answer["shown"], query)
                character = chr(int(query[2:], 16)) if query.lower().startswith("u+") else query[0]
                self.assertIn("U+%04X" % ord(character), answer["text"])
                self.assertIsNotNone(answer["hexadecimal"], query)
                for keys in (answer["hexadecimal"], answer["reference"]):
                    sequences.append(keys_to_notation(keys))
                    expected.append(character)
                page_answers.append((answer["hexadecimal"], answer["reference"]))
                code_points.append(ord(character))
        self.assertEqual(list(zip(sequences, type_through_engine(sequences))), list(zip(sequences, expected)))
        # The page's script and the plug-in's "Keys for this character..." give the same answers.
        self.assertEqual(list(zip(code_points, page_answers)), list(zip(code_points, plugin_look_up(code_points))))

        for query, says in (("U+D800", "surrogate"), ("U+110000", "no code point")):
            with self.subTest(query=query):
                self.set_filter(query)
                answer = self.driver.execute_script(ANSWER)
                self.assertIn(says, answer["text"])
                self.assertIsNone(answer["hexadecimal"])

    def test_white_space_results_show_a_mark_and_their_name(self):
        rows = {row["cells"][0]: row for row in self.rows("definitions")}
        self.assertEqual(rows["\\s \\s"]["glyph"], "\u00a0")
        for sequence, name in (("\\s \\s", "NO-BREAK SPACE"), ("\\s n", "NARROW NO-BREAK SPACE"), ("\\s t", "THIN SPACE")):
            with self.subTest(sequence=sequence):
                mark = self.driver.execute_script("""
                    const row = Array.from(document.querySelectorAll('#definitions-table tbody tr'))
                        .find(row => row.cells[0] && row.cells[0].textContent === arguments[0]);
                    const glyph = row.querySelector('.glyph');
                    const style = getComputedStyle(glyph);
                    return { width: glyph.getBoundingClientRect().width, outline: style.outlineStyle,
                             name: (row.querySelector('.blank-name') || {}).textContent };
                """, sequence)
                self.assertGreater(mark["width"], 3)
                self.assertEqual(mark["outline"], "dashed")
                self.assertEqual(mark["name"], name)
        self.assertNotIn("blank", self.driver.execute_script(
            "return document.querySelector('#combiner-table .glyph').className"))

    def test_the_heads_stay_below_the_filter_bar_and_keep_their_widths(self):
        widths = """return Array.from(document.querySelectorAll(arguments[0] + ' thead th'))
                        .map(th => th.getBoundingClientRect().width);"""
        for table, query in (("definitions", "s"), ("combiner", "\u00e9"), ("rules", "U+0301")):
            with self.subTest(table=table):
                before = self.driver.execute_script(widths, "#" + table + "-table")
                self.set_filter(query)
                self.assertEqual(self.driver.execute_script(widths, "#" + table + "-table"), before)
                self.set_filter("")
                # Scroll into the middle of the table: its head sticks under the bar, never beneath it.
                geometry = self.driver.execute_script("""
                    const table = document.getElementById(arguments[0]);
                    const rows = table.tBodies[table.tBodies.length - 1].rows;
                    rows[Math.floor(rows.length / 2)].scrollIntoView();
                    window.scrollBy(0, -200);
                    return { bar: document.getElementById('filter-bar').getBoundingClientRect().bottom,
                             head: table.tHead.rows[0].cells[0].getBoundingClientRect().top,
                             table: table.getBoundingClientRect().top };
                """, table + "-table")
                self.assertLess(geometry["table"], geometry["bar"], "the table's top has scrolled under the bar")
                self.assertGreaterEqual(geometry["head"], geometry["bar"] - 0.5)
                self.assertLess(geometry["head"], geometry["bar"] + 2)
                if table == "combiner":
                    self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page-1366-sticky-head.png"))
        self.driver.execute_script("window.scrollTo(0, 0)")

    def test_a_phone_width_scrolls_nothing_sideways(self):
        self.set_width(PHONE)
        try:
            for query in ("", "e acute", "\ua66e"):
                with self.subTest(query=query):
                    self.set_filter(query)
                    overflow = self.driver.execute_script("""
                        const page = document.documentElement;
                        return { scroll: page.scrollWidth, width: page.clientWidth,
                                 wide: Array.from(document.querySelectorAll('body *'))
                                     .filter(e => e.getBoundingClientRect().right > page.clientWidth + 0.5)
                                     .map(e => e.tagName + '.' + e.className + ' ' + e.textContent.slice(0, 40)) };
                    """)
                    self.assertLessEqual(overflow["scroll"], overflow["width"], overflow["wide"][:10])
                    self.assertEqual(overflow["wide"], [])
            self.set_filter("")
            self.driver.execute_script("window.scrollTo(0, 0)")
            self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page-390.png"))
            self.set_filter("e acute")
            self.driver.execute_script("document.getElementById('combiner-list').scrollIntoView()")
            self.driver.save_screenshot(os.path.join(ARTIFACTS, "help-page-390-e-acute.png"))
        finally:
            self.set_filter("")
            self.set_width(WIDE)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
