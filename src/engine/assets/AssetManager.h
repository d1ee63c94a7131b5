#pragma once

#include "base/lifetime/Owner.h"
#include "base/value/Value.h"
#include "engine/audio/Sound.h"
#include "engine/display/TextureAtlas.h"

#include <deque>
#include <filesystem>

namespace pugi {
class xml_document;
}

namespace qm {

class BitmapFont;
class IHttpClient;

/// Loads a group of assets, as many in each frame as it has time for, and finds them by name. An asset is named after
/// its file, without the extension, which says what it is:
///
/// - ".png" and ".jpg": a texture, or the page of an atlas or a font;
/// - ".xml" and ".fnt": an atlas, a bitmap font (which joins the `FontLibrary`), or else an XML document;
/// - ".ogg": a sound;
/// - ".json": a data object.
class AssetManager final : public Owner {
public:
    /// Whether a load fails when a URL cannot be fetched.
    enum class Need { REQUIRED, OPTIONAL };

    using ProgressHandler = std::function<void(double ratio)>;
    using FinishHandler = std::function<void(bool success)>;

    /// The scale is that of the textures: their pixels to a point. A verbose manager logs each file.
    explicit AssetManager(double scale = 1, bool verbose = false);
    ~AssetManager() override;

    /// Queues a file, or all the assets in a folder and in the folders inside it.
    void enqueue(const std::filesystem::path& path);
    void enqueueURL(IHttpClient& http, const std::string& url, Need need = Need::REQUIRED);

    /// Loads what is queued, from the next frame on. A file that is missing or damaged is logged, and the others are
    /// still loaded; the ratio then never reaches 1, and `finished` gets false. Either handler may be empty.
    /// The load ends in silence when its owner goes, when the manager does, and with a purge.
    Subscription loadQueue(const Owner& owner, ProgressHandler progress, FinishHandler finished);

    /// Lets go of every asset, and of the queue. What is still on show lasts until its last handle goes.
    void purge();

    /// Looks among the plain textures, then in the atlases. Empty when there is none.
    Texture getTexture(std::string_view name) const;
    /// Those whose names begin with the prefix, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    std::vector<std::string> getTextureAtlasNames() const;
    /// Empty when there is none.
    Sound getSound(std::string_view name) const;
    /// These three are null when there is none, and last until the purge.
    const TextureAtlas* getTextureAtlas(std::string_view name) const;
    const pugi::xml_document* getXML(std::string_view name) const;
    const Value* getObject(std::string_view name) const;

private:
    template <class Asset>
    using ByName = std::map<std::string, Asset, std::less<>>;

    struct Source {
        /// A path, or with `http` a URL.
        std::string location;
        IHttpClient* http = nullptr;
        Need need = Need::REQUIRED;
    };
    struct Load;

    void loadNext(const std::shared_ptr<Load>& load);
    void fetch(const std::shared_ptr<Load>& load, const Source& source);
    void stepDone(const std::shared_ptr<Load>& load);
    /// These two return the work that it took.
    std::size_t tryToAdd(Load& load, const Source& source, const std::function<Bytes()>& read);
    std::size_t add(const std::filesystem::path& file, Bytes content);
    void addXML(const std::string& name, const Bytes& content);
    Texture takePage(const std::filesystem::path& file, const std::string& descriptionName);

    double _scale;
    bool _verbose;
    std::deque<Source> _queue;
    /// Owns the loads that are under way, so that replacing it ends them.
    std::unique_ptr<Owner> _loads = std::make_unique<Owner>(lifetime());

    ByName<Texture> _textures;
    ByName<TextureAtlas> _atlases;
    ByName<Sound> _sounds;
    ByName<std::shared_ptr<const pugi::xml_document>> _documents;
    ByName<std::shared_ptr<const Value>> _objects;
    std::vector<std::shared_ptr<const BitmapFont>> _fonts;
};

} // namespace qm
