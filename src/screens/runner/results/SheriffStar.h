#pragma once

#include "engine/display/Texture.h"
#include "engine/ui/core/Control.h"

namespace qm {

class Image;
class SubaccuzLabel;

/// A star with a short text in its middle. It is as large as its picture.
class SheriffStar final : public Control {
public:
    static constexpr std::string_view LABEL_FLAG = "label";

    explicit SheriffStar(const Texture& texture);

    const std::string& label() const { return _text; }
    void setLabel(const std::string& label) { change(_text, label, LABEL_FLAG); }

    /// Knocks the star aside and swells its text. Both spring back, and then the handler is called.
    void hit(int hitX = 0, int hitY = 20, std::function<void()> completeHandler = {});

private:
    void draw() override;
    Extent arrange(const SizeLimits& limits) override;

    std::string _text;
    Image& _image;
    SubaccuzLabel& _label;
};

} // namespace qm
