#include "widgets/Stage2DUtils.h"

#include <algorithm>

namespace qm::Stage2DUtils {

const Texture& emptyTexture() {
    // It looks the same at any scale, and a texture outlives its GPU context, so one serves every run of the app.
    static const Texture white = [] {
        Bitmap bitmap(10, 10);
        std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), 0xFF);
        return Texture::fromBitmap(std::move(bitmap));
    }();
    return white;
}

} // namespace qm::Stage2DUtils
