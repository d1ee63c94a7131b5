/*
 * Fills placeholders, splices text by code point and pads numbers with zeros.
 */
#include "base/text/StringUtils.h"

#include "base/text/Utf8.h"

#include <algorithm>

namespace qm::StringUtils {

std::string replaceTokens(std::string_view sourceString, Tokens tokens) {
    std::string text(sourceString);
    for (const Token& token : tokens) {
        const std::string placeholder = "${" + token.name + "}";
        // The search resumes behind the inserted text, so a token whose text contains its own
        // placeholder cannot loop forever.
        for (auto at = text.find(placeholder); at != text.npos; at = text.find(placeholder, at + token.text.size())) {
            text.replace(at, placeholder.size(), token.text);
        }
    }
    return text;
}

std::string splice(std::string_view string, int startIndex, int deleteCount, std::string_view stringToInsert) {
    std::u32string characters = Utf8::decode(string);
    const int length = static_cast<int>(characters.size());
    // With 5 characters, -2 starts at 3, while -9 is clamped to 0 and 8 to 5.
    const int start = std::clamp(startIndex < 0 ? length + startIndex : startIndex, 0, length);
    return Utf8::encode(characters.replace(start, std::max(deleteCount, 0), Utf8::decode(stringToInsert)));
}

std::string prefixDigits(int num, unsigned totalDigits) {
    const std::string digits = std::to_string(num);
    // The minimum keeps the unsigned subtraction from wrapping: 123 at two digits stays "123". A
    // minus sign counts as a character.
    return std::string(totalDigits - std::min<std::size_t>(totalDigits, digits.size()), '0') + digits;
}

} // namespace qm::StringUtils
