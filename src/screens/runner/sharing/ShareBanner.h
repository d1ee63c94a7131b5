#pragma once

#include "base/graphics/Color.h"
#include "engine/ui/controls/LayoutGroup.h"

namespace qm {

class Label;

/// The white strip at the top of a score picture. Its arrow points up at the text of the post, where the hashtag of the
/// park's contest is to go.
class ShareBanner final : public LayoutGroup {
public:
    ShareBanner();

private:
    void addArrow();
    Label& addWords(const std::string& text, Color color);
};

} // namespace qm
