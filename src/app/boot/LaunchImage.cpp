/*
 * Picks the launch picture that fits the screen and puts it on the stage. `show()` takes the
 * orientation from the stage's size, has `choose()` search the table, and adds nothing when no row
 * fits or the file does not exist. The constructor locks the orientation, and `destroy()` unlocks
 * it again.
 */
#include "app/boot/LaunchImage.h"

#include "base/files/FileUtils.h"
#include "engine/display/NativeStage.h"

namespace qm {

namespace {

constexpr int ANY = 0;

struct Row {
    int width;
    int height;
    std::string_view portraitFile;
    /// Empty where the picture is always upright.
    std::string_view landscapeFile = {};
};

// The first match counts.
constexpr Row ROWS[] = {
    {1242, 2208, "Default-414w-736h@3x.png", "Default-414w-736h-Landscape@3x.png"},
    {1536, 2048, "Default-Portrait@2x.png", "Default-Landscape@2x.png"},
    {768, 1024, "Default-Portrait.png", "Default-Landscape.png"},
    {750, ANY, "Default-375w-667h@2x.png"},
    {640, 1136, "Default-568h@2x.png"},
    {640, ANY, "Default@2x.png"},
    {320, ANY, "Default.png"},
};

} // namespace

std::optional<LaunchImage::Choice> LaunchImage::choose(const DeviceInfo& device, bool portrait) {
    if (device.platform != Platform::IOS) {
        return std::nullopt;
    }
    // Order matters: a 640 by 1136 screen takes the fifth row, and 640 by 960 falls through to the
    // ANY row below it. Were those two swapped, the fifth could never match.
    for (const Row& row : ROWS) {
        if (row.width == device.screenWidth && (row.height == ANY || row.height == device.screenHeight)) {
            // A width of 750 has no landscape file, so it gets the upright one even when held
            // sideways, and portrait is forced.
            const bool alwaysUpright = row.landscapeFile.empty();
            return Choice{portrait || alwaysUpright ? row.portraitFile : row.landscapeFile, alwaysUpright};
        }
    }
    return std::nullopt;
}

LaunchImage* LaunchImage::show(NativeStage& stage, ISystem& system) {
    const auto choice = choose(system.info(), stage.stageHeight() >= stage.stageWidth());
    if (!choice) {
        return nullptr;
    }
    const auto file = system.directories().application / choice->file;
    if (!std::filesystem::exists(file)) {
        return nullptr;
    }
    const Texture texture = Texture::fromFile(FileUtils::readByteArrayFromFile(file), 1, std::string(choice->file));
    return &stage.pictures().add<LaunchImage>(texture, system, choice->forcesPortrait);
}

LaunchImage::LaunchImage(Texture texture, ISystem& system, bool forcesPortrait)
    : Image(std::move(texture)), _system(system) {
    _system.lockOrientation(forcesPortrait);
}

} // namespace qm
