#pragma once

#include "base/text/ToText.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace qm {

/// What the placeholder "${name}" of a text stands for: a text, or a number in its shortest form.
struct Token {
    template <class T>
    Token(std::string_view name, const T& value) : name(name), text(toText(value)) {}

    std::string name;
    std::string text;
};

/// Written in place: `{{"count", 3}, {"name", name}}`.
using Tokens = std::initializer_list<Token>;

namespace StringUtils {

/// Replaces every placeholder of each token, token by token. Other placeholders stay as they are.
std::string replaceTokens(std::string_view sourceString, Tokens tokens);

/// Takes `deleteCount` characters out at `startIndex` and puts `stringToInsert` there.
/// A negative index counts from the end.
std::string splice(std::string_view string, int startIndex, int deleteCount = 0, std::string_view stringToInsert = {});

/// The decimal text of `num`, with zeros in front up to `totalDigits` characters.
std::string prefixDigits(int num, unsigned totalDigits = 2);

} // namespace StringUtils
} // namespace qm
