#pragma once

#include "screens/debug/ToolScreen.h"

namespace qm {

class ScrollText;

/// The log viewer: shows a text, and copies it to the clipboard.
class DebugScreen final : public ToolScreen {
public:
    /// Dispatched when Clear is pressed.
    static constexpr std::string_view EVENT_CLEAR_LOG = "clearLog";

    DebugScreen();

    const std::string& log() const;
    /// The view stays where it is, as far as the new text reaches.
    void setLog(const std::string& log);

private:
    ScrollText& _text;
};

} // namespace qm
