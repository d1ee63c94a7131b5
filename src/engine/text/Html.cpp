/*
 * Turns markup into runs of formatted text in a single pass. `HtmlReader` takes one comment, tag,
 * entity, white-space character or word at a time, and keeps a stack of open elements whose top
 * holds the format for new text. Spaces and paragraph breaks are only noted when met and written
 * with the next text, so none are left over at the end.
 */
#include "engine/text/Html.h"

#include "base/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qm {

namespace {

constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'},
};
constexpr std::string_view WHITE_SPACE = " \t\r\n";
// Counts the ampersand and the semicolon, and limits how far the semicolon is searched for.
constexpr std::size_t LONGEST_ENTITY = 10;
constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 127;

std::optional<int> parseInteger(std::string_view text, int base) {
    int value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be a number: "12px", an empty text and a value too large for an int all
    // give none. `from_chars` takes a minus sign but no plus.
    return problem == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// `name` is what stands between the ampersand and the semicolon.
std::optional<char32_t> entity(std::string_view name) {
    if (name.starts_with("#x")) {
        return parseInteger(name.substr(2), 16);
    }
    if (name.starts_with('#')) {
        return parseInteger(name.substr(1), 10);
    }
    for (const auto& [known, character] : ENTITIES) {
        if (known == name) {
            return character;
        }
    }
    return std::nullopt;
}

/// The quoted value of an attribute; empty when the tag has none.
std::string_view attribute(std::string_view tag, const std::string& name) {
    // In `font size="20"` the name is found at 5, so the quote is at 5 + 4 + 1 = 10 and the value
    // is "20". The character at that place also ends the value; without a second one, the value
    // runs to the end of the tag.
    const std::size_t found = tag.find(name + '=');
    const std::size_t quote = found + name.size() + 1;
    if (found == std::string_view::npos || quote >= tag.size()) {
        return {};
    }
    const std::string_view rest = tag.substr(quote + 1);
    return rest.substr(0, rest.find(tag[quote]));
}

void applyFontTag(std::string_view tag, TextFormat& format) {
    if (const auto face = attribute(tag, "face"); !face.empty()) {
        format.font = face;
    }
    if (const auto color = attribute(tag, "color"); color.starts_with('#')) {
        format.color = parseInteger(color.substr(1), 16).value_or(format.color);
    }
    const auto size = attribute(tag, "size");
    // The plus is cut off because `parseInteger` refuses it, while a minus stays and makes the
    // number negative. Inside size 12, "+2" gives 14, "-3" gives 9, and "-20" is raised to 1.
    if (const auto number = parseInteger(size.substr(size.starts_with('+') ? 1 : 0), 10)) {
        const bool relative = size.starts_with('+') || size.starts_with('-');
        format.size = std::clamp(*number + (relative ? format.size.value_or(0) : 0), SMALLEST_SIZE, LARGEST_SIZE);
    }
}

void applyParagraphTag(std::string_view tag, TextFormat& format) {
    if (const auto align = attribute(tag, "align"); !align.empty()) {
        // An unknown value means left; without the attribute, the surrounding alignment stays.
        format.align = align == "center" ? TextAlign::CENTER : align == "right" ? TextAlign::RIGHT : TextAlign::LEFT;
    }
}

class HtmlReader {
public:
    // The bottom element carries the base format and is never closed, so the stack always has a
    // top.
    explicit HtmlReader(const TextFormat& base) : _open{{"", base}} {}

    std::vector<TextRun> read(std::string_view html) {
        while (!html.empty()) {
            // Each step takes at least one byte, which is what ends this loop.
            html.remove_prefix(readNext(html));
        }
        return std::move(_runs);
    }

private:
    struct Element {
        std::string name;
        TextFormat format;
    };

    /// Answers how many bytes it has taken.
    std::size_t readNext(std::string_view html) {
        if (html.starts_with("<!--")) {
            const std::size_t end = html.find("-->");
            return end == std::string_view::npos ? html.size() : end + 3;
        }
        // A `<` with no `>` after it is not a tag and falls through to be written as text.
        if (const std::size_t end = html.front() == '<' ? html.find('>') : 0; end && end != std::string_view::npos) {
            readTag(html.substr(1, end - 1));
            return end + 1;
        }
        if (const std::size_t end = html.substr(0, LONGEST_ENTITY).find(';');
            html.front() == '&' && end != std::string_view::npos) {
            // An unknown entity also falls through, and its ampersand becomes ordinary text.
            if (const auto character = entity(html.substr(1, end - 1))) {
                write({*character});
                return end + 1;
            }
        }
        if (WHITE_SPACE.find(html.front()) != std::string_view::npos) {
            // White space is only noted, so a row of it yields one space, and at the start of a
            // line none.
            _spaceDue = !_atLineStart;
            return 1;
        }
        // The search starts at 1 so that a stray `<` or `&` in front is taken as part of the word:
        // "AT&T" is read as "AT" and "&T", and written without a gap.
        const std::string_view word = html.substr(0, html.find_first_of("<& \t\r\n", 1));
        write(Utf8::decode(word));
        return word.size();
    }

    void readTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes ? 1 : 0);
        std::string name(tag.substr(0, tag.find_first_of("/ \t\r\n")));
        for (char& letter : name) {
            // `tolower` is undefined for negative values, hence the cast for bytes above 127.
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }

        if (name == "br") {
            breakLine();
            return;
        }
        if (name == "p") {
            // Start and end tags set the same flag, so `</p><p>` makes one break. Before the first
            // run there is nothing to separate, and `write` relies on a run being there.
            _paragraphDue = !_runs.empty();
        }
        if (closes) {
            close(name);
        } else if (!tag.ends_with('/')) {
            open(name, tag);
        }
    }

    void open(const std::string& name, std::string_view tag) {
        TextFormat format = _open.back().format;
        format.bold |= name == "b";
        format.underline |= name == "u" || name == "a";
        if (name == "font") {
            applyFontTag(tag, format);
        } else if (name == "p") {
            applyParagraphTag(tag, format);
        }
        _open.push_back({name, format});
    }

    /// Also closes whatever was left open inside the element.
    void close(const std::string& name) {
        // Searches from the innermost element outwards. In `<b><u>x</b>` the `u` goes too, and an
        // end tag that matches nothing is ignored.
        for (std::size_t depth = _open.size() - 1; depth > 0; --depth) {
            if (_open[depth].name == name) {
                _open.resize(depth);
                return;
            }
        }
    }

    void write(const std::u32string& text) {
        if (_paragraphDue) {
            // The end of the line, and an empty one.
            _runs.back().text += _atLineStart ? U"\n" : U"\n\n";
        } else if (_spaceDue) {
            append(U" ");
        }
        append(text);
        _paragraphDue = _spaceDue = _atLineStart = false;
    }

    void breakLine() {
        append(U"\n");
        _spaceDue = false;
        _atLineStart = true;
    }

    void append(const std::u32string& text) {
        // Runs split on a change of format, not on tags: `a<i>b</i>` stays one run, "ab".
        if (_runs.empty() || _runs.back().format != _open.back().format) {
            _runs.push_back({{}, _open.back().format});
        }
        _runs.back().text += text;
    }

    std::vector<Element> _open;
    std::vector<TextRun> _runs;
    bool _atLineStart = true;
    bool _spaceDue = false;
    bool _paragraphDue = false;
};

} // namespace

std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base) {
    return HtmlReader(base).read(html);
}

} // namespace qm
