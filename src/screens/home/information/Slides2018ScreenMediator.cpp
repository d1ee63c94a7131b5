/*
 * Lists the tutorial's slides for the current language and records the tutorial as completed.
 */
#include "screens/home/information/Slides2018ScreenMediator.h"

#include "model/missions/MissionsModel.h"
#include "services/assets/Assets.h"
#include "services/locale/Locale.h"

namespace qm {
namespace {

constexpr int SLIDES_COUNT = 7;

} // namespace

void Slides2018ScreenMediator::initialize() {
    const std::filesystem::path folder = _assetsDir.path / Assets::scaledFolder("slides2018") / Locale::language();
    std::vector<std::filesystem::path> slides;
    for (int number = 1; number <= SLIDES_COUNT; ++number) {
        // The files are numbered from 1, so the names run from tutorial_slide_1.jpg to
        // tutorial_slide_7.jpg.
        slides.push_back(folder / ("tutorial_slide_" + std::to_string(number) + ".jpg"));
    }
    view().setSlides(slides);

    // Marked on opening, whichever slide the player gets to.
    _missions.getMissionById(MissionId::TUTORIAL)->markItemAsCollected(MissionItemId::TUTORIAL_COMPLETE);
}

} // namespace qm
