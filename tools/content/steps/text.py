"""content/text becomes the message catalogues and the legal mentions.

Faults that a visitor would meet as English in a French screen, a missing score or a hole in a word
stop the build instead.
"""

import ast
import html
import re
from collections import namedtuple

from ..core import ContentError, blame, run_tool
from . import fonts

LANGUAGES = ("en", "fr")
ID_LANGUAGE = "en"  # an id that this catalogue lacks is shown as it stands, which is right

PLACEHOLDER = re.compile(r"\$\{\w+\}")
TAG = re.compile(r"</?(\w+)[^>]*>")
KNOWN_TAGS = {"a", "b", "br", "font", "i", "p", "u"}

Message = namedtuple("Message", "id text place")


def parse_messages(po):
    """The messages in the output of a gettext tool, without the header."""
    for entry in po.decode().split("\n\n"):
        found = re.search(r"^msgid (.*)^msgstr (.*)", entry, re.MULTILINE | re.DOTALL)
        if found:
            message_id, text = (ast.literal_eval(f"({strings})") for strings in found.groups())
            place = re.search(r"^#: (\S+)", entry, re.MULTILINE)
            if message_id:
                yield Message(message_id, text, place and place[1])


def extract_messages(code):
    """Every text that the C++ files under that folder pass to `_` or `N_`."""
    files = sorted(str(path.relative_to(code.parent)) for path in code.rglob("*") if path.suffix in (".cpp", ".h"))
    with blame(code):
        po = run_tool("xgettext", "--language=C++", "--from-code=UTF-8", "--keyword=", "--keyword=_", "--keyword=N_",
                      f"--directory={code.parent}", "--files-from=-", "--output=-", stdin="\n".join(files).encode())
    return list(parse_messages(po))


def check_characters(path, text, repertoires):
    """Labels choose their font in the code and many are upper-cased, so a text must suit every font in both cases."""
    shown = html.unescape(TAG.sub("", text)).replace("\n", "")
    for font, characters in repertoires.items():
        for character in sorted(set(shown + shown.upper()) - characters):
            raise ContentError(path, f"the font {font} lacks {character!r} (U+{ord(character):04X})")


def check_tags(path, text):
    for tag in TAG.findall(text):
        if tag not in KNOWN_TAGS:
            raise ContentError(path, f"the app cannot show the tag <{tag}>")


def compile_catalogue(path, used, repertoires):
    """The .mo file of a catalogue, which is checked against the messages that the code uses."""
    with blame(path):
        compiled = run_tool("msgfmt", "--endianness=little", "--no-hash", "--output-file=-", path)
        # Read back from the compiled form, which leaves out fuzzy and empty entries as the app will.
        translations = {message.id: message.text for message in parse_messages(run_tool("msgunfmt", stdin=compiled))}

    missing = [message for message in used if message.id not in translations]
    if missing and path.stem != ID_LANGUAGE:
        raise ContentError(path, "add a translation of" + "".join(f"\n  {m.id!r}, used in {m.place}" for m in missing))
    for message_id, text in ({message.id: message.id for message in missing} | translations).items():
        differing = set(PLACEHOLDER.findall(message_id)) ^ set(PLACEHOLDER.findall(text))
        if differing:
            raise ContentError(path, f"{message_id!r} and its translation differ in {', '.join(sorted(differing))}")
        check_tags(path, text)
        check_characters(path, PLACEHOLDER.sub("", text), repertoires)
    return compiled


def compile_page(path, repertoires):
    """An HTML page on one line, without its comments."""
    with blame(path):
        page = re.sub(r"<!--.*?-->", "", path.read_text(encoding="utf-8"), flags=re.DOTALL)
    page = re.sub(r"\n *", " ", re.sub(r"(?<=>)\n\s*(?=<)", "", page.strip()))
    check_tags(path, page)
    check_characters(path, page, repertoires)
    return page


def build(build):
    repertoires = {name: fonts.characters(build.source, name) for name in fonts.names(build.source)}
    used = extract_messages(build.source.parent / "src")
    folder = build.source / "text"
    for language in LANGUAGES:
        build.write(f"locale/{language}.mo", compile_catalogue(folder / f"{language}.po", used, repertoires))
        build.write(f"data/{language}/legalMentions.html",
                    compile_page(folder / f"legalMentions/{language}.html", repertoires))
