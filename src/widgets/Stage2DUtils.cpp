#include "widgets/Stage2DUtils.h"

#include "widgets/Colors.h"

namespace qm::Stage2DUtils {

const Texture& emptyTexture() {
    // It looks the same at any scale, and a texture outlives its GPU context, so one serves every run of the app.
    static const Texture white = Texture::fromBitmap(Bitmap(10, 10, Colors::WHITE));
    return white;
}

} // namespace qm::Stage2DUtils
