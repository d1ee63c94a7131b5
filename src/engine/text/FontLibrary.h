#pragma once

#include "engine/text/TrueTypeFont.h"

#include <filesystem>

namespace qm {

/// Finds fonts by name for the texts of a running app. While a library exists it is the current one.
class FontLibrary {
public:
    /// The TrueType font NAME is the file "NAME.ttf" of the folder, and its bold face "NAME-Bold.ttf"; each is read
    /// when it is first used, and drawn for a screen with so many pixels to the point.
    FontLibrary(std::filesystem::path trueTypeFolder, double pixelsPerPoint);
    ~FontLibrary();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Throws while no app runs.
    static FontLibrary& current();

    /// The font can be found under its name for as long as someone holds it, usually its asset manager.
    void registerBitmapFont(const std::shared_ptr<const BitmapFont>& font);
    /// Null when there is none of that name.
    std::shared_ptr<const BitmapFont> bitmapFont(const std::string& name) const;

    /// The TrueType font made ready for a size in points; null when there is none of that name.
    std::shared_ptr<const BitmapFont> trueTypeFont(const std::string& name, double size, bool bold);

private:
    TrueTypeFont* findTrueType(const std::string& name);

    std::filesystem::path _trueTypeFolder;
    double _pixelsPerPoint;
    FontLibrary* _outer;
    std::map<std::string, std::weak_ptr<const BitmapFont>> _bitmapFonts;
    /// Null for a name that has no file.
    std::map<std::string, std::unique_ptr<TrueTypeFont>> _trueTypeFonts;
};

} // namespace qm
