#pragma once

#include "base/text/MessageId.h"
#include "base/text/StringUtils.h"
#include "services/locale/Locale.h"

namespace qm {

/// An English text in the player's language, with its placeholders filled: `_("${progress}%", {{"progress", 42}})`.
inline std::string _(std::string_view key, Tokens tokens = {}) {
    return StringUtils::replaceTokens(Locale::translate(key), tokens);
}

} // namespace qm
