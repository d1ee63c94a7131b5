#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

/// The one message catalogue in use. Code translates through "Translate.h", and changes language with a
/// `LanguageEvent`.
namespace qm::Locale {

/// Makes the content of a .mo file the catalogue, unless that domain and language are installed already.
/// Throws when the file is damaged, and keeps the earlier catalogue.
void install(std::string_view domain, std::string_view language, ByteView file);
/// Back to no catalogue, when the app ends.
void reset();

/// The code of the installed language, such as "fr"; empty before the first installation.
const std::string& language();

/// The translation of `key`, or `key` itself when there is none.
std::string translate(std::string_view key);

} // namespace qm::Locale
