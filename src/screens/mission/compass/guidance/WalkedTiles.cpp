/*
 * Draws the two goals against which the number of different walked tiles is measured.
 */
#include "screens/mission/compass/guidance/WalkedTiles.h"

#include "base/utils/NumberUtils.h"
#include "model/settings/CompassGameSettingsVO.h"

namespace qm {

// Each goal is drawn once and stays fixed for the object's life; goal() merely chooses between
// them, so a change of GPS quality can move the goal at once.
WalkedTiles::WalkedTiles(const CompassGameSettingsVO& settings)
    : _tilesToFinishWithGoodGPS(
          NumberUtils::randRange(settings.tilesToFinishWithGoodGPSMin, settings.tilesToFinishWithGoodGPSMax)),
      _tilesToFinishWithBadGPS(
          NumberUtils::randRange(settings.tilesToFinishWithBadGPSMin, settings.tilesToFinishWithBadGPSMax)) {}

} // namespace qm
