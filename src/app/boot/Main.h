#pragma once

#include "app/boot/QuillmontMission.h"
#include "base/lifetime/Weak.h"
#include "engine/display/Image.h"

namespace qm {

/// The first thing on the screen: shows the park's logo, and starts the app proper in the first frame. The logo stays
/// in front until the start-up sequence has a screen to show.
class Main final : public Owner {
public:
    Main(NativeStage& stage, const Device& device, const BuildSettings& settings);

    /// Null before the first frame.
    QuillmontMission* document() const { return _document.get(); }

private:
    void showLogo(const std::filesystem::path& file);
    void placeLogo();

    NativeStage& _stage;
    Weak<Image> _logo;
    std::unique_ptr<QuillmontMission> _document;
};

} // namespace qm
