#pragma once

#include "engine/ui/controls/Header.h"
#include "engine/ui/navigation/Screen.h"
#include "engine/ui/theme/StockTheme.h"

namespace qm {

/// The frame of every debug tool: a plain background, and a header across the top.
class ToolScreen : public Screen {
public:
    /// Asks the navigator for the screen that this one was opened from.
    void goBack();

protected:
    explicit ToolScreen(const std::string& title = {}, Color background = StockTheme::BACKGROUND_COLOR);

    Header& header() const { return _header; }
    void addHeaderButton(Header::Side side, const std::string& label, std::function<void()> triggered);
    /// Fills what the header leaves of the screen.
    Placement belowHeader() const { return {.top = {0, &_header}, .right = 0, .bottom = 0, .left = 0}; }

    /// For the map editor, which a tester may use with the phone on its side.
    static void restoreOrientation();

private:
    Header& _header;
};

} // namespace qm
