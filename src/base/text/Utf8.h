#pragma once

#include <string>
#include <string_view>

/// Every text of the app is UTF-8. These functions look at it character by character.
namespace qm::Utf8 {

/// Stands for bytes that are no character.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The code points of `text`. Each byte of a damaged sequence gives one `REPLACEMENT_CHARACTER`.
std::u32string decode(std::string_view text);

/// The UTF-8 form of `codePoints`. Surrogates and numbers beyond Unicode give `REPLACEMENT_CHARACTER`.
std::string encode(std::u32string_view codePoints);

/// `text` in capitals. Knows the letters of English and French: "cœur brisé" gives "CŒUR BRISÉ".
std::string toUpperCase(std::string_view text);

} // namespace qm::Utf8
