/*
 * Turns a text and its format into textured quads and underline bars. Most setters go through
 * change, which lays the text out at once if the value differs, so textSize and localBounds are
 * current as soon as a setter returns. layOut splits the text into runs, asks the subclass for
 * each run's font through findFont, builds the layout and calls placeLetters, which refills the
 * two child displays. setEffects calls placeLetters alone, since effects move no letter.
 */
#include "engine/text/TextRenderer.h"

#include "base/text/Utf8.h"
#include "engine/display/Quad.h"
#include "engine/text/Html.h"

namespace qm {

namespace {

// In ems.
constexpr double UNDERLINE_OFFSET = 0.12;
constexpr double UNDERLINE_THICKNESS = 0.06;

} // namespace

TextRenderer::TextRenderer(TextFormat format)
    : _format(std::move(format)), _letters(add<QuadBatch>()), _underlines(add<Sprite>()) {}

template <class T, class NewValue>
void TextRenderer::change(T& property, const NewValue& value) {
    if (property != value) {
        property = value;
        layOut();
    }
}

void TextRenderer::setText(std::string_view text) {
    change(_text, text);
}

void TextRenderer::setFormat(const TextFormat& format) {
    change(_format, format);
}

void TextRenderer::setHtml(bool html) {
    change(_html, html);
}

void TextRenderer::setBoxWidth(std::optional<double> width) {
    change(_boxWidth, width);
}

void TextRenderer::setWordWrap(bool wordWrap) {
    change(_wordWrap, wordWrap);
}

void TextRenderer::setEffects(const DistanceFieldStyle& effects) {
    _effects = effects;
    placeLetters();
}

std::string TextRenderer::plainText() const {
    std::string text;
    for (const TextRun& run : runs()) {
        text += Utf8::encode(run.text);
    }
    return text;
}

// Walks the decoded text beside the laid-out characters and moves on in the layout only where the
// codes match. For index 2 in "aXb", where the font lacks X, the result is the end of "a". An
// index past the end gives the end of the text.
double TextRenderer::penBefore(std::size_t index) const {
    double x = 0;
    auto placed = _layout.characters();
    // The layout has left out the characters that the font lacks.
    for (const char32_t code : Utf8::decode(_text).substr(0, index)) {
        if (!placed.empty() && placed.front().code == code) {
            x = placed.front().pen.x + placed.front().advance;
            placed = placed.subspan(1);
        }
    }
    return x;
}

Rectangle TextRenderer::localBounds() const {
    return {0, 0, _boxWidth.value_or(textSize().x), textSize().y};
}

std::vector<TextRun> TextRenderer::runs() const {
    return _html ? parseHtml(_text, _format) : std::vector<TextRun>{{Utf8::decode(_text), _format}};
}

void TextRenderer::layOut() {
    // With nothing to show and nothing shown, no font is looked up. A text that has just been
    // emptied goes on, so that its old letters are cleared.
    if (_text.empty() && _layout.characters().empty()) {
        return;
    }
    std::vector<TextLayout::Run> fontRuns;
    for (TextRun& run : runs()) {
        auto font = findFont(run.format);
        // A size of 120 on a font whose metrics say 96 gives 1.25. This must be worked out before
        // the run and the font are moved from in the next statement.
        const double scale = font && run.format.size ? *run.format.size / font->metrics().size : 1;
        fontRuns.push_back({std::move(run), std::move(font), scale});
    }
    _layout = TextLayout(std::move(fontRuns), _boxWidth, _wordWrap);
    placeLetters();
}

void TextRenderer::placeLetters() {
    if (disposed()) {
        return;
    }
    _letters.clear();
    _underlines.removeChildren();
    for (const auto& character : _layout.characters()) {
        const TextLayout::Run& run = *character.run;
        if (character.glyph->texture) {
            const Rectangle& bounds = character.glyph->bounds;
            // The pen stands on the baseline while glyph bounds count from the top of the line, so
            // the baseline is taken off. With bounds.y 6, baseline 20 and scale 0.5 the corner
            // lies 7 above the pen.
            const Point corner = character.pen + Point{bounds.x, bounds.y - run.font->metrics().baseline} * run.scale;
            _letters.addQuad(character.glyph->texture,
                             {corner.x, corner.y, bounds.width * run.scale, bounds.height * run.scale},
                             run.content.format.color);
        }
        if (run.content.format.underline && character.code != U'\n') {
            underline(character);
        }
    }

    const auto characters = _layout.characters();
    // The first character's font sets the range for the whole batch, over any range passed to
    // setEffects. A range of 0 means the letters are drawn without a style.
    _effects.range = characters.empty() ? 0 : characters.front().run->font->metrics().distanceRange;
    _letters.setStyle(_effects.range > 0 ? std::optional(_effects) : std::nullopt);
}

void TextRenderer::underline(const TextLayout::Character& character) {
    const double em = character.run->font->metrics().size * character.run->scale;
    auto& line =
        _underlines.add<Quad>(character.advance, em * UNDERLINE_THICKNESS, character.run->content.format.color);
    // At an em of 50 the bar is 3 thick and starts 6 below the baseline.
    line.setPosition(character.pen + Point{0, em * UNDERLINE_OFFSET});
}

} // namespace qm
