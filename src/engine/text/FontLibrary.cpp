/*
 * Resolves font names to fonts ready for layout. Bitmap fonts are held weakly, so a lookup gives
 * null once their last owner lets go, while TrueType fonts are loaded on demand and owned here.
 * Libraries nest: each remembers the one it replaced and puts it back, so they must be destroyed
 * in reverse order of creation.
 */
#include "engine/text/FontLibrary.h"

#include "base/files/FileUtils.h"

#include <stdexcept>
#include <utility>

namespace qm {

namespace {

FontLibrary* currentLibrary = nullptr;

} // namespace

FontLibrary::FontLibrary(std::filesystem::path trueTypeFolder, double pixelsPerPoint)
    : _trueTypeFolder(std::move(trueTypeFolder)), _pixelsPerPoint(pixelsPerPoint),
      _outer(std::exchange(currentLibrary, this)) {}

FontLibrary::~FontLibrary() {
    currentLibrary = _outer;
}

FontLibrary& FontLibrary::current() {
    if (!currentLibrary) {
        throw std::logic_error("There is no font library");
    }
    return *currentLibrary;
}

void FontLibrary::registerBitmapFont(const std::shared_ptr<const BitmapFont>& font) {
    _bitmapFonts[font->name()] = font;
}

std::shared_ptr<const BitmapFont> FontLibrary::bitmapFont(const std::string& name) const {
    const auto found = _bitmapFonts.find(name);
    return found == _bitmapFonts.end() ? nullptr : found->second.lock();
}

std::shared_ptr<const BitmapFont> FontLibrary::trueTypeFont(const std::string& name, double size, bool bold) {
    TrueTypeFont* font = bold ? findTrueType(name + "-Bold") : nullptr;
    if (!font) {
        font = findTrueType(name);
    }
    // A size of 12 points at 2 pixels per point asks for 24 pixels.
    return font ? font->atSize(size * _pixelsPerPoint) : nullptr;
}

TrueTypeFont* FontLibrary::findTrueType(const std::string& name) {
    // The entry is made before the file is looked for, so a name without one stays null and later
    // calls do not search the disk again.
    const auto [entry, isNew] = _trueTypeFonts.try_emplace(name);
    if (isNew && FileUtils::isPlainFileName(name)) {
        if (const auto file = _trueTypeFolder / (name + ".ttf"); std::filesystem::exists(file)) {
            entry->second = std::make_unique<TrueTypeFont>(name, FileUtils::readByteArrayFromFile(file));
        }
    }
    return entry->second.get();
}

} // namespace qm
