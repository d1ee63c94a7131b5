/*
 * Turns queued paths and URLs into named assets, step by step on the run loop. `loadQueue` moves
 * the queue into a `Load`, and `loadNext` then either sends one request or adds a batch of files.
 * Both ways lead to `stepDone`, which posts the next step or reports the end. The callbacks keep
 * the `Load` alive by capturing it, while `_loads` owns what is posted or sent. Pictures are added
 * first, because an atlas or a font takes its page out of `_textures`.
 */
#include "engine/assets/AssetManager.h"

#include "base/files/FileUtils.h"
#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "base/value/Json.h"
#include "device/IHttpClient.h"
#include "engine/gpu/BitmapCodec.h"
#include "engine/text/FontLibrary.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>

namespace qm {

namespace {

namespace fs = std::filesystem;

// Work is counted, not timed, so that a load takes the same frames on every device: a unit is a pixel of a picture or a
// byte of any other file. A frame starts no further file once it has done its share.
constexpr std::size_t WORK_PER_FRAME = 2'000'000;
// Charged for each file on top of its content, so that many tiny files also fill a frame: at most
// 2,000,000 / 20,000 = 100 of them fit.
constexpr std::size_t WORK_TO_OPEN_A_FILE = 20'000;

enum class Kind { PICTURE, XML, SOUND, JSON, UNKNOWN };

// The extension must match exactly, in lower case.
Kind kindOf(const fs::path& file) {
    constexpr std::pair<std::string_view, Kind> KINDS[] = {
        {".png", Kind::PICTURE}, {".jpg", Kind::PICTURE}, {".xml", Kind::XML},
        {".fnt", Kind::XML},     {".ogg", Kind::SOUND},   {".json", Kind::JSON},
    };
    for (const auto& [extension, kind] : KINDS) {
        if (file.extension() == extension) {
            return kind;
        }
    }
    return Kind::UNKNOWN;
}

std::size_t pixelsIn(ByteView picture) {
    const BitmapCodec::Size size = BitmapCodec::measure(picture);
    return static_cast<std::size_t>(size.width) * size.height;
}

// The result points into the map, so it holds only until that entry is erased. The maps compare
// with `std::less<>`, which lets them search by a view without building a string.
template <class Assets>
const typename Assets::mapped_type* find(const Assets& assets, std::string_view name) {
    const auto found = assets.find(name);
    return found == assets.end() ? nullptr : &found->second;
}

} // namespace

// What the callbacks of one load share. `sources` shrinks as the steps take from it, and a single
// failure turns `success` false for good.
struct AssetManager::Load {
    Subscription subscription;
    ProgressHandler progress;
    FinishHandler finished;
    std::deque<Source> sources;
    // Must stay below `sources`, from which it is initialized. It keeps the first count, by which
    // the progress is divided.
    std::size_t total = sources.size();
    bool success = true;

    bool nextIsFile() const { return !sources.empty() && !sources.front().http; }

    Source takeNext() {
        Source source = std::move(sources.front());
        sources.pop_front();
        return source;
    }
};

AssetManager::AssetManager(double scale, bool verbose) : _scale(scale), _verbose(verbose) {}

AssetManager::~AssetManager() = default;

// A path that cannot be opened as a folder is queued as it is, whatever its extension. A missing
// file therefore comes to light only when it is loaded, where it is logged and counts as a
// failure. Inside a folder, files of an unknown kind are passed over.
void AssetManager::enqueue(const fs::path& path) {
    std::error_code notAFolder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(path, notAFolder)) {
        if (kindOf(entry.path()) != Kind::UNKNOWN) {
            files.push_back(entry.path());
        }
    }
    if (notAFolder) {
        files.push_back(path);
    }
    // The file system lists a folder in no set order; sorting makes the load order, and so which
    // of two assets with the same name wins, repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        _queue.push_back({file.string()});
    }
}

void AssetManager::enqueueURL(IHttpClient& http, const std::string& url, Need need) {
    _queue.push_back({url, &http, need});
}

Subscription AssetManager::loadQueue(const Owner& owner, ProgressHandler progress, FinishHandler finished) {
    // The queue is left empty, so whatever is queued from now on belongs to the next load. Loading
    // an empty queue still takes a step, and then reports a ratio of 1 and success.
    const auto load = std::make_shared<Load>(
        Load{Subscription(owner.lifetime()), std::move(progress), std::move(finished), std::exchange(_queue, {})});
    // Atlases and fonts need their pages first.
    std::stable_partition(load->sources.begin(), load->sources.end(),
                          [](const Source& source) { return kindOf(source.location) == Kind::PICTURE; });
    RunLoop::current().post(*_loads, [this, load] { loadNext(load); });
    return load->subscription;
}

void AssetManager::loadNext(const std::shared_ptr<Load>& load) {
    if (!load->subscription.active()) {
        return;
    }
    // A request is a step of its own. Its response calls `stepDone`, so the next source waits
    // until it has arrived.
    if (!load->sources.empty() && load->sources.front().http) {
        return fetch(load, load->takeNext());
    }
    // Stops at a URL too, which the next step then fetches. A picture of 1024 by 1024 costs
    // 1,048,576 + 20,000 = 1,068,576, so a second one still starts in the same frame but a third
    // does not.
    for (std::size_t work = 0; work < WORK_PER_FRAME && load->nextIsFile(); work += WORK_TO_OPEN_A_FILE) {
        const Source source = load->takeNext();
        work += tryToAdd(*load, source, [&] { return FileUtils::readByteArrayFromFile(source.location); });
    }
    stepDone(load);
}

void AssetManager::fetch(const std::shared_ptr<Load>& load, const Source& source) {
    // The source is captured by value, because the caller's temporary is gone by the time the
    // response comes.
    source.http->send(*_loads, {source.location}, [this, load, source](const HttpResponse& response) {
        if (load->subscription.active()) {
            // An optional URL that fails is skipped without a log entry and leaves `success` as it
            // was, but still counts as a step done.
            if (!response.error || source.need == Need::REQUIRED) {
                tryToAdd(*load, source, [&] {
                    // Thrown inside `read`, so that a failed request is logged and counted in
                    // `tryToAdd` just like a damaged file.
                    return response.error ? throw std::runtime_error(*response.error) : toBytes(response.body);
                });
            }
            stepDone(load);
        }
    });
}

// A handler may destroy the manager, so nothing here touches it once one has run.
void AssetManager::stepDone(const std::shared_ptr<Load>& load) {
    // Taken before any handler runs, as a handler may also purge, which replaces `_loads`. The
    // load then ends without a call to `finished`.
    const Lifetime loading = _loads->lifetime();
    const std::size_t left = load->sources.size();
    // Posted ahead of the progress handler, because `this` may no longer be used after it.
    if (left > 0) {
        RunLoop::current().post(*_loads, [this, load] { loadNext(load); });
    }
    // With 4 of 10 sources left, the ratio is 0.6. After a failure the last step sends no
    // progress.
    if (load->progress && (left > 0 || load->success)) {
        load->progress(left > 0 ? 1 - static_cast<double>(left) / load->total : 1);
    }
    // The progress handler may just have cancelled the load, so this is asked again.
    if (left == 0 && loading.alive() && load->subscription.active()) {
        load->subscription.cancel();
        if (load->finished) {
            load->finished(load->success);
        }
    }
}

// Takes a function rather than the bytes, so that reading happens inside the `try`. A failure
// returns no work, and the file is then charged only for being opened.
std::size_t AssetManager::tryToAdd(Load& load, const Source& source, const std::function<Bytes()>& read) {
    if (_verbose) {
        log("Loading asset", source.location);
    }
    try {
        return add(source.location, read());
    } catch (const std::exception& problem) {
        error("Error loading asset", source.location, problem.what());
        load.success = false;
        return 0;
    }
}

std::size_t AssetManager::add(const fs::path& file, Bytes content) {
    // Folders are not part of the name: "a/coin.png" and "b/coin.png" are both "coin", and the
    // later one replaces the earlier. Assets of different kinds may share a name, since each kind
    // has its own map.
    const std::string name = file.stem();
    std::size_t work = content.size();
    switch (kindOf(file)) {
    case Kind::PICTURE:
        BitmapCodec::verify(content);
        // Measured here because the next line moves the content away.
        work = pixelsIn(content);
        _textures[name] = Texture::fromFile(std::move(content), _scale, name);
        _textures[name].prepare();
        break;
    case Kind::XML:
        addXML(name, content);
        break;
    case Kind::SOUND:
        _sounds[name] = Sound(name, std::move(content));
        break;
    case Kind::JSON:
        _objects[name] = std::make_shared<Value>(Json::parse(asText(content)));
        break;
    case Kind::UNKNOWN:
        throw std::runtime_error("Not a kind of asset");
    }
    return work;
}

// The element at the top decides what the XML is. An atlas or a font needs its page among the
// textures by now, and throws through `takePage` otherwise.
void AssetManager::addXML(const std::string& name, const Bytes& content) {
    auto document = std::make_shared<pugi::xml_document>();
    if (const auto parsed = document->load_buffer(content.data(), content.size()); !parsed) {
        throw std::runtime_error(parsed.description());
    }
    if (const auto atlas = document->child("TextureAtlas")) {
        _atlases.insert_or_assign(name, TextureAtlas(takePage(atlas.attribute("imagePath").value(), name), atlas));
    } else if (const auto font = document->child("font")) {
        // Only the first page of a font is read.
        const Texture page = takePage(font.child("pages").child("page").attribute("file").value(), name);
        _fonts.push_back(std::make_shared<BitmapFont>(BitmapFont::fromXml(font, page)));
        FontLibrary::current().registerBitmapFont(_fonts.back());
    } else {
        _documents[name] = std::move(document);
    }
}

/// The page that a description names, or else the picture that is named like the description.
Texture AssetManager::takePage(const fs::path& file, const std::string& descriptionName) {
    for (const std::string& name : {file.stem().string(), descriptionName}) {
        // Taking the texture out of the map means that it can no longer be found as a plain
        // texture, nor serve a second description. For "hud.xml" with the page "hud-2x.png", the
        // names tried are "hud-2x" and then "hud".
        if (auto page = _textures.extract(name)) {
            return page.mapped();
        }
    }
    throw std::runtime_error("Its picture " + file.string() + " is missing");
}

void AssetManager::purge() {
    // Comes first, so that loads under way have ended before the maps are emptied and cannot fill
    // them again.
    _loads = std::make_unique<Owner>(lifetime());
    _queue.clear();
    _textures.clear();
    _atlases.clear();
    _sounds.clear();
    _documents.clear();
    _objects.clear();
    _fonts.clear();
}

Texture AssetManager::getTexture(std::string_view name) const {
    if (const Texture* texture = find(_textures, name)) {
        return *texture;
    }
    // The atlases are searched in the order of their names, and the first that has the texture
    // wins.
    for (const auto& [atlasName, atlas] : _atlases) {
        if (Texture texture = atlas.getTexture(name)) {
            return texture;
        }
    }
    return {};
}

std::vector<Texture> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<Texture> matches;
    for (const auto& [name, texture] : _textures) {
        if (name.starts_with(prefix)) {
            matches.push_back(texture);
        }
    }
    for (const auto& [name, atlas] : _atlases) {
        const std::vector<Texture> regions = atlas.getTextures(prefix);
        matches.insert(matches.end(), regions.begin(), regions.end());
    }
    // Textures with equal names are all kept; the stable sort leaves the plain one ahead of those
    // from atlases.
    std::stable_sort(matches.begin(), matches.end(), [](const auto& a, const auto& b) { return a.name() < b.name(); });
    return matches;
}

std::vector<std::string> AssetManager::getTextureAtlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : _atlases) {
        names.push_back(name);
    }
    return names;
}

Sound AssetManager::getSound(std::string_view name) const {
    const Sound* sound = find(_sounds, name);
    return sound ? *sound : Sound();
}

const TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
    return find(_atlases, name);
}

const pugi::xml_document* AssetManager::getXML(std::string_view name) const {
    const auto* document = find(_documents, name);
    return document ? document->get() : nullptr;
}

const Value* AssetManager::getObject(std::string_view name) const {
    const auto* object = find(_objects, name);
    return object ? object->get() : nullptr;
}

} // namespace qm
