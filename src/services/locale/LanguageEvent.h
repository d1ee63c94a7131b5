#pragma once

#include "base/events/Event.h"

namespace qm {

/// "set" asks for a language; "changed" follows inside its dispatch, with the language that was installed.
class LanguageEvent final : public Event {
public:
    static constexpr std::string_view SET = "set";
    static constexpr std::string_view CHANGED = "changed";

    LanguageEvent(std::string_view type, std::string_view language) : Event(type), language(language) {}

    static LanguageEvent set(std::string_view language) { return {SET, language}; }
    static LanguageEvent changed(std::string_view language) { return {CHANGED, language}; }

    /// A code such as "fr".
    std::string language;
};

} // namespace qm
