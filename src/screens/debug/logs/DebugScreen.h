#pragma once

#include "screens/debug/ToolScreen.h"

namespace qm {

class ScrollText;

/// The log viewer: shows a text, and copies it to the clipboard.
class DebugScreen final : public ToolScreen {
public:
    /// Dispatched when Clear is pressed.
    static constexpr std::string_view EVENT_CLEAR_LOG = "clearLog";
    static constexpr std::string_view LOG_FLAG = "log";

    DebugScreen();

    const std::string& log() const { return _log; }
    /// The view stays where it is, as far as the new text reaches.
    void setLog(const std::string& log) { change(_log, log, LOG_FLAG); }

private:
    void draw() override;

    ScrollText& _text;
    std::string _log;
};

} // namespace qm
