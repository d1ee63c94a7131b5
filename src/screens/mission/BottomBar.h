#pragma once

#include "base/graphics/Color.h"
#include "engine/ui/controls/LayoutGroup.h"

#include <string>

namespace qm {

class Image;
class Label;

/// What the player should do next: a small tinted icon beside a wrapped text, on a dark plate.
class BottomBar final : public LayoutGroup {
public:
    static constexpr std::string_view LABEL_FLAG = "label";
    static constexpr std::string_view ICON_TEXTURE_FLAG = "iconTexture";
    static constexpr std::string_view ICON_COLOR_FLAG = "iconColor";

    const std::string& label() const { return _label; }
    void setLabel(const std::string& label) { change(_label, label, LABEL_FLAG); }
    /// The name of a texture. Until one is set the icon is a white square.
    const std::string& iconTexture() const { return _iconTexture; }
    void setIconTexture(std::string_view name) { change(_iconTexture, std::string(name), ICON_TEXTURE_FLAG); }
    Color iconColor() const { return _iconColor; }
    void setIconColor(Color color) { change(_iconColor, color, ICON_COLOR_FLAG); }

private:
    void initialize() override;
    void draw() override;
    Extent arrange(const SizeLimits& limits) override;

    std::string _label;
    std::string _iconTexture;
    Color _iconColor = 0xFFFFFF;
    Image* _icon = nullptr;
    Label* _text = nullptr;
};

} // namespace qm
