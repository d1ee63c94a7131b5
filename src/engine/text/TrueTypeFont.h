#pragma once

#include "base/Bytes.h"
#include "engine/text/BitmapFont.h"

#include <map>
#include <memory>

namespace qm {

/// An outline font. It is drawn through bitmap fonts, one for each size in use, made to match the screen's pixels.
class TrueTypeFont {
public:
    /// Takes a font file that was shipped with the app. Throws when it is no font.
    TrueTypeFont(std::string name, Bytes file);

    /// The font with an em of about this many pixels. It lasts for as long as a text holds it.
    std::shared_ptr<const BitmapFont> atSize(double pixels);

private:
    class Outlines;

    std::string _name;
    std::shared_ptr<const Outlines> _outlines;
    std::map<int, std::weak_ptr<const BitmapFont>> _sizes;
};

} // namespace qm
