#pragma once

#include "base/signals/Signal.h"

#include <emscripten/val.h>

#include <map>
#include <optional>
#include <string>

namespace qm {

using JsValue = emscripten::val;

/// The web page around the program, as page/main.js hands it over: its parts to call, and its events to listen to.
class Page {
public:
    explicit Page(JsValue parts) : _parts(std::move(parts)) {}

    /// Calls `parts[part][function](arguments...)`.
    template <class Result = void, class... Arguments>
    Result call(const char* part, const char* function, Arguments&&... arguments) const {
        return _parts[part].call<Result>(function, std::forward<Arguments>(arguments)...);
    }

    /// Carries the event's detail. The page sends its events between frames.
    Signal<const JsValue&>& event(const std::string& type) { return _events[type]; }

private:
    JsValue _parts;
    std::map<std::string, Signal<const JsValue&>> _events;
};

/// None for what a browser leaves null or undefined.
inline std::optional<double> optionalNumber(const JsValue& value) {
    return value.isNumber() ? std::optional(value.as<double>()) : std::nullopt;
}

} // namespace qm
