"""The text step: what it makes of the catalogues, and the faults that stop it."""

import gettext
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from content.core import Build, ContentError
from content.steps import text

HEADER = 'msgid ""\nmsgstr "Content-Type: text/plain; charset=UTF-8\\n"\n\n'
CODE = r"""
label.setText(_("Record ${score}", {{"score", best}}));
constexpr auto WARNING = N_("Weak signal!\n"
                            "Keep to the roads");
log("Never shown"); // nor is _("this")
"""
RECORD = 'msgid "Record ${score}"\nmsgstr "Record de ${score}"\n\n'
WARNING = 'msgid "Weak signal!\\nKeep to the roads"\nmsgstr "Signal faible\u00a0!\\nSuis les allées"\n\n'


class TextStep(unittest.TestCase):
    def build(self, french=RECORD + WARNING, code=CODE, page="<p>Bonjour</p>"):
        """Builds a small project, and returns its application directory."""
        project = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(ROOT / "content/fonts", project / "content/fonts")
        files = {
            "src/Screen.cpp": code,
            "content/text/en.po": HEADER + 'msgid "Ok"\nmsgstr "Ok"\n',
            "content/text/fr.po": HEADER + french,
            "content/text/legalMentions/en.html": "<p>Hello</p>",
            "content/text/legalMentions/fr.html": page,
        }
        for name, source in files.items():
            (project / name).parent.mkdir(parents=True, exist_ok=True)
            (project / name).write_text(source, encoding="utf-8")
        with Build(project / "content", project / "app") as build:
            build.run_step("text", text.build)
        return project / "app"

    def test_a_gettext_reader_finds_the_translations(self):
        with open(self.build() / "locale/fr.mo", "rb") as file:
            catalogue = gettext.GNUTranslations(file)
        self.assertEqual(catalogue.gettext("Weak signal!\nKeep to the roads"), "Signal faible\u00a0!\nSuis les allées")

    def test_a_page_loses_its_comments_and_source_line_breaks(self):
        app = self.build(page="<!-- A <note> -->\n<p>Deux\n  mots <b>en</b> <i>gras</i></p>\n\n<br/>\n")
        self.assertEqual((app / "data/fr/legalMentions.html").read_text(), "<p>Deux mots <b>en</b> <i>gras</i></p><br/>")

    def test_faults_stop_the_build_and_name_the_file(self):
        cases = {
            "missing translation": ({"french": RECORD}, "fr.po", "src/Screen.cpp:3"),
            "empty translation": ({"french": WARNING + RECORD.replace("Record de ${score}", "")}, "fr.po", "Record"),
            "fuzzy translation": ({"french": WARNING + "#, fuzzy\n" + RECORD}, "fr.po", "Record"),
            "dropped placeholder": ({"french": WARNING + RECORD.replace("de ${score}", "")}, "fr.po", "${score}"),
            "invented placeholder": ({"french": WARNING + RECORD.replace("de ", "${de}")}, "fr.po", "${de}"),
            "broken catalogue": ({"french": 'msgid "Record\n'}, "fr.po", "msgfmt"),
            "missing glyph": ({"french": RECORD + WARNING.replace("allées", "→")}, "fr.po", "U+2192"),
            "missing capital": ({"french": RECORD + WARNING.replace("allées", "µ")}, "fr.po", "U+039C"),
            "missing glyph in an id": ({"code": '_("Go →");'}, "en.po", "U+2192"),
            "missing glyph in a page": ({"page": "<p>&rarr;</p>"}, "fr.html", "U+2192"),
            "unknown tag": ({"page": "<h1>Bonjour</h1>"}, "fr.html", "<h1>"),
        }
        for name, (sources, file, detail) in cases.items():
            with self.subTest(name):
                with self.assertRaises(ContentError) as raised:
                    self.build(**sources)
                self.assertEqual(raised.exception.path.name, file)
                self.assertIn(detail, raised.exception.message)


if __name__ == "__main__":
    unittest.main()
