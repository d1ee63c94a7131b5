#pragma once

#include <string>
#include <string_view>

namespace qm {

/// The language of a locale such as "fr_CA.UTF-8" or "fr-CA". One that names none, such as "C", is English.
inline std::string languageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    return std::string(language.empty() ? "en" : language);
}

} // namespace qm
