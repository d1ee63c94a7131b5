#pragma once

#include "base/events/Event.h"
#include "services/navigation/ScreenName.h"

#include <any>
#include <optional>

namespace qm {

/// Sent on the bus to move the root navigator.
class NavigationEvent final : public Event {
public:
    static constexpr std::string_view GO_BACK = "goBack";
    static constexpr std::string_view PUSH_SCREEN = "pushScreen";
    static constexpr std::string_view REPLACE_SCREEN = "replaceScreen";

    static NavigationEvent pushScreen(ScreenNameBase screenName) { return {PUSH_SCREEN, screenName, {}}; }
    static NavigationEvent replaceScreen(ScreenNameBase screenName) { return {REPLACE_SCREEN, screenName, {}}; }
    static NavigationEvent goBack(std::any data = {}) { return {GO_BACK, std::nullopt, std::move(data)}; }

    /// Where a push or a replacement leads.
    std::optional<ScreenNameBase> screenName;
    /// Whatever the sender of a "goBack" wants to pass on.
    std::any data;

private:
    NavigationEvent(std::string_view type, std::optional<ScreenNameBase> screenName, std::any data)
        : Event(type, true), screenName(screenName), data(std::move(data)) {}
};

} // namespace qm
