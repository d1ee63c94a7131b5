/*
 * Converts between UTF-8 and code points, and maps letters to capitals by way of both. `decode`
 * reads one sequence at a time and `encode` appends one at a time, sharing the tables indexed by
 * sequence length. Malformed input does not fail: it turns into replacement characters, on the way
 * in as on the way out.
 */
#include "base/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace qm::Utf8 {
namespace {

/// By the length of a sequence: the least code point that needs it, and the marker of its first byte.
constexpr char32_t LEAST_CODE_POINT[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr unsigned LEAD_MARKER[] = {0, 0, 0xC0, 0xE0, 0xF0};
constexpr std::size_t LONGEST_SEQUENCE = 4;

constexpr unsigned CONTINUATION_MARKER = 0x80;
constexpr unsigned CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_MASK = 0x3F;

// Leaves out the surrogates, 0xD800 to 0xDFFF, which UTF-8 may not encode, and what lies beyond
// Unicode's last code point.
bool isCharacter(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

struct Sequence {
    char32_t codePoint = REPLACEMENT_CHARACTER;
    std::size_t length = 1;
};

// Needs a text that is not empty. The default `Sequence` is the answer to malformed bytes: it
// skips a single byte, so decoding picks up again at the very next one.
Sequence readSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xC3 is 11000011, so 2. None means ASCII, and exactly
    // one means a continuation byte without a lead.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return {lead, 1};
    }
    if (length == 1 || length > std::min(LONGEST_SEQUENCE, text.size())) {
        return {};
    }

    char32_t codePoint = lead & ~LEAD_MARKER[length];
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & ~CONTINUATION_MASK) != CONTINUATION_MARKER) {
            return {};
        }
        // For the bytes C3 A9, the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        codePoint = codePoint << CONTINUATION_BITS | (byte & CONTINUATION_MASK);
    }
    // Rejects overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes require.
    if (codePoint < LEAST_CODE_POINT[length] || !isCharacter(codePoint)) {
        return {};
    }
    return {codePoint, length};
}

void appendSequence(std::string& text, char32_t codePoint) {
    std::size_t length = LONGEST_SEQUENCE;
    // Stops at length 1 at the latest, since the least code point there is 0.
    while (codePoint < LEAST_CODE_POINT[length]) {
        --length;
    }

    auto shift = (length - 1) * CONTINUATION_BITS;
    text += static_cast<char>(LEAD_MARKER[length] | codePoint >> shift);
    while (shift > 0) {
        shift -= CONTINUATION_BITS;
        text += static_cast<char>(CONTINUATION_MARKER | (codePoint >> shift & CONTINUATION_MASK));
    }
}

char32_t toCapital(char32_t letter) {
    // These Latin-1 letters lie 0x20 above their capitals, as in ASCII. The division sign sits
    // among them but is no letter, and ÿ and œ have their capitals outside that block.
    if ((letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷')) {
        return letter - (U'a' - U'A');
    }
    if (letter == U'œ') {
        return U'Œ';
    }
    return letter == U'ÿ' ? U'Ÿ' : letter;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string codePoints;
    // A sequence takes at least one byte, so the byte count is enough room.
    codePoints.reserve(text.size());
    while (!text.empty()) {
        const Sequence sequence = readSequence(text);
        codePoints += sequence.codePoint;
        text.remove_prefix(sequence.length);
    }
    return codePoints;
}

std::string encode(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        appendSequence(text, isCharacter(codePoint) ? codePoint : REPLACEMENT_CHARACTER);
    }
    return text;
}

std::string toUpperCase(std::string_view text) {
    std::u32string letters = decode(text);
    std::transform(letters.begin(), letters.end(), letters.begin(), toCapital);
    return encode(letters);
}

} // namespace qm::Utf8
