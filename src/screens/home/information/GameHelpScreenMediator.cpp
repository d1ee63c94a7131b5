/*
 * Points the help screen at the slide for the current language and loads the background, which is
 * the same for all languages, through an asset manager of its own.
 */
#include "screens/home/information/GameHelpScreenMediator.h"

#include "services/assets/Assets.h"
#include "services/locale/Locale.h"

namespace qm {

void GameHelpScreenMediator::initialize() {
    const std::filesystem::path folder = _assetsDir.path / Assets::scaledFolder("gameHelp");
    view().setSlides({folder / Locale::language() / "game_help_1.png"});

    _assets = makeOwned<AssetManager>(Assets::scale());
    _assets->enqueue(folder / "background.png");
    _assets->loadQueue(*this, {}, [this](bool) { view().setBackgroundTexture(_assets->getTexture("background")); });
}

} // namespace qm
