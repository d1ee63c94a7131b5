"""The menu shows the park's logo a little smaller than the loader does."""

from pathlib import Path

LOGO = Path(__file__).parent.parent / "preloader/Logo.svg"


def pictures():
    smaller = 'width="224" height="140" viewBox="0 0 320 200"'
    yield "LogoQuillmont2018 instance 1", LOGO.read_text(encoding="utf-8").replace('width="320" height="200"', smaller, 1)
