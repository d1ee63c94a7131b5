#pragma once

#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextLayout.h"

namespace qm {

/// Shows a text, and knows its size at any time. `BitmapText` and `TrueTypeText` differ in where the letters come from.
/// A text whose font is missing shows nothing and takes no room.
class TextRenderer : public Sprite {
public:
    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    /// What a reader sees: the text without its HTML.
    std::string plainText() const;

    const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    /// Whether the text is read with `parseHtml`.
    void setHtml(bool html);

    /// The width within which lines are aligned, and broken if `wordWrap` is on. None fits the longest line.
    void setBoxWidth(std::optional<double> width);
    void setWordWrap(bool wordWrap);

    /// The longest line's width and the height of all lines.
    Point textSize() const { return _layout.size(); }
    /// In a plain text of one line, where the character of this index begins, or else where the text ends.
    double penBefore(std::size_t index) const;

    /// The box, or the longest line, by the height of all lines.
    Rectangle localBounds() const override;
    DisplayObject* hitTest(Point point) override { return DisplayObject::hitTest(point); }

protected:
    explicit TextRenderer(TextFormat format);

    /// Null when there is none.
    virtual std::shared_ptr<const BitmapFont> findFont(const TextFormat& format) const = 0;
    /// The shadow and the outline of letters that come from a distance field.
    void setEffects(const DistanceFieldStyle& effects);

private:
    template <class T, class NewValue>
    void change(T& property, const NewValue& value);
    std::vector<TextRun> runs() const;
    void layOut();
    void placeLetters();
    void underline(const TextLayout::Character& character);

    std::string _text;
    TextFormat _format;
    bool _html = false;
    bool _wordWrap = false;
    std::optional<double> _boxWidth;
    DistanceFieldStyle _effects;
    TextLayout _layout;
    QuadBatch& _letters;
    Sprite& _underlines;
};

} // namespace qm
