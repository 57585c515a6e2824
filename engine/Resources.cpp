/*
 * Keeps one process-wide store of templates, sprites, audio clips and texts keyed by path, and
 * turns templates into live objects. A load of a sprite, clip or text looks in the store first and
 * searches the asset roots only on a miss, then keeps the outcome, found or not. Registering fills
 * the same store, so a registered asset is found without a search. Callers get plain pointers into
 * the store, which is why registering again updates an asset in place and only Clear throws assets
 * away.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
struct Store {
    std::vector<fs::path> roots;
    std::map<std::string, Template, std::less<>> templates;
    // Loaded or registered assets; a null entry remembers a path that names nothing.
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, std::unique_ptr<TextAsset>, std::less<>> texts;
    std::function<void(const Sprite&)> preparePicture;
    std::function<bool()> coveredReady;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Roots are the outer loop, so their order outweighs that of the extensions: a .svg in the first
// root wins over a .png in the second. Any ".." is refused, even inside a name such as "a..b".
std::optional<fs::path> FindFile(std::string_view path, std::initializer_list<const char*> extensions) {
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return std::nullopt;
    for (const fs::path& root : TheStore().roots)
        for (const char* ext : extensions) {
            fs::path candidate = root / (std::string(path) + ext);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    return std::nullopt;
}

// Runs make only for a path the cache has no entry for. A null result is stored too, so a missing
// file is searched for and warned about once, and a file added later is not noticed until the path
// is registered or the store cleared. The assets sit behind unique_ptr, so returned pointers stay
// good as the map grows.
template <class T, class Make>
const T* Cached(std::map<std::string, std::unique_ptr<T>, std::less<>>& cache, std::string_view path,
                const char* kind, Make make) {
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    std::unique_ptr<T> made = make();
    if (!made) Log::Warn(std::string(kind) + " \"" + std::string(path) + "\" not found");
    return cache.emplace(std::string(path), std::move(made)).first->second.get();
}

// "Sounds/Effect/block_drop" gives "block_drop"; a path without a slash is returned whole.
std::string LastElement(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

void Resources::SetAssetRoots(std::vector<fs::path> roots) {
    TheStore().roots = std::move(roots);
}
const std::vector<fs::path>& Resources::AssetRoots() {
    return TheStore().roots;
}

void Resources::RegisterTemplate(std::string path, std::function<std::unique_ptr<GameObject>()> build) {
    Template tpl{path, std::move(build)};
    // Registering a known path assigns over the stored template, so pointers from LoadTemplate
    // stay good and build with the new builder from then on.
    TheStore().templates.insert_or_assign(std::move(path), std::move(tpl));
}

void Resources::RegisterSprite(Sprite sprite) {
    auto& s = TheStore();
    // A file given by the caller is kept as it is. When the search finds none, the sprite is still
    // registered, with an empty file.
    if (sprite.file.empty())
        if (auto file = FindFile(sprite.path, {".png", ".svg"})) sprite.file = *file;
    // An image may already hold the loaded sprite: update it in place so that pointer stays good.
    if (auto it = s.sprites.find(sprite.path); it != s.sprites.end() && it->second) {
        *it->second = std::move(sprite);
        return;
    }
    // Here the path is new or an earlier failed load left a null entry, which is replaced. The
    // path is copied first because the sprite that holds it is moved from in the same call.
    const std::string path = sprite.path;
    s.sprites.insert_or_assign(path, std::make_unique<Sprite>(std::move(sprite)));
}

void Resources::RegisterAudioClip(AudioClip clip) {
    auto& s = TheStore();
    if (clip.name.empty()) clip.name = LastElement(clip.path);
    if (auto it = s.clips.find(clip.path); it != s.clips.end() && it->second) {
        *it->second = std::move(clip);
        return;
    }
    const std::string path = clip.path;
    s.clips.insert_or_assign(path, std::make_unique<AudioClip>(std::move(clip)));
}

void Resources::RegisterText(std::string path, std::string text) {
    auto& s = TheStore();
    if (auto it = s.texts.find(path); it != s.texts.end() && it->second) {
        it->second->text = std::move(text);
        return;
    }
    auto asset = std::make_unique<TextAsset>(TextAsset{path, std::move(text)});
    s.texts.insert_or_assign(std::move(path), std::move(asset));
}

const Template* Resources::LoadTemplate(std::string_view path) {
    auto& t = TheStore().templates;
    auto it = t.find(path);
    if (it == t.end()) {
        Log::Warn("template \"" + std::string(path) + "\" not found");
        return nullptr;
    }
    return &it->second;
}

std::vector<std::string> Resources::TemplatePaths(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, tpl] : TheStore().templates)
        if (path.starts_with(prefix)) paths.push_back(path);
    return paths;
}

const Sprite* Resources::LoadSprite(std::string_view path) {
    return Cached(TheStore().sprites, path, "sprite", [&]() -> std::unique_ptr<Sprite> {
        auto file = FindFile(path, {".png", ".svg"});
        if (!file) return nullptr;
        auto sprite = std::make_unique<Sprite>();
        sprite->path = std::string(path);
        sprite->file = *file;
        return sprite;
    });
}

std::vector<std::string> Resources::SpritePathsUnder(std::string_view folder) {
    std::vector<std::string> paths;
    // Only inside the roots: an absolute folder would replace the root it is joined to.
    if (folder.find("..") != std::string_view::npos || (!folder.empty() && folder.front() == '/'))
        return paths;
    for (const fs::path& root : TheStore().roots) {
        std::error_code ec;
        const fs::path start = root / std::string(folder);
        if (!fs::is_directory(start, ec)) continue;
        // Errors go to ec instead of being thrown: a folder that cannot be opened ends the walk of
        // this root, and the paths found so far are kept.
        for (auto it = fs::recursive_directory_iterator(start, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            const fs::path& file = it->path();
            if (!it->is_regular_file(ec) || (file.extension() != ".png" && file.extension() != ".svg"))
                continue;
            // The root and the extension are cut off, so the result can go straight to LoadSprite:
            // "Sprites/Themes/Grass/Block.png" under a root becomes "Sprites/Themes/Grass/Block".
            paths.push_back((file.lexically_relative(root).parent_path() / file.stem()).generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    // The same path turns up twice when two roots hold it or when it exists as both .png and .svg.
    // unique drops only neighbours, so the sort has to come first.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

void Resources::SetPicturePreparer(std::function<void(const Sprite&)> prepare) {
    TheStore().preparePicture = std::move(prepare);
}

bool Resources::PreparePicture(std::string_view path) {
    const Sprite* sprite = LoadSprite(path);
    if (!sprite) return false;
    if (TheStore().preparePicture) TheStore().preparePicture(*sprite);
    // True says only that the path names a sprite; the preparer returns nothing, so its outcome is
    // not reported here.
    return true;
}

void Resources::SetCoveredReadiness(std::function<bool()> ready) {
    TheStore().coveredReady = std::move(ready);
}

bool Resources::CoveredReady() {
    return !TheStore().coveredReady || TheStore().coveredReady();
}

const AudioClip* Resources::LoadAudioClip(std::string_view path) {
    return Cached(TheStore().clips, path, "audio clip", [&]() -> std::unique_ptr<AudioClip> {
        auto file = FindFile(path, {".wav", ".ogg"});
        if (!file) return nullptr;
        auto clip = std::make_unique<AudioClip>();
        clip->path = std::string(path);
        clip->name = LastElement(path);
        clip->file = *file;
        return clip;
    });
}

const TextAsset* Resources::LoadText(std::string_view path) {
    return Cached(TheStore().texts, path, "text asset", [&]() -> std::unique_ptr<TextAsset> {
        // The empty extension comes last and lets a path carry its own, so "Levels/list.csv" is
        // tried as written after "Levels/list.csv.json" and "Levels/list.csv.txt".
        auto file = FindFile(path, {".json", ".txt", ""});
        if (!file) return nullptr;
        auto text = files::ReadAll(*file);
        // A file that is found but gives no text is remembered as null, just like a missing one.
        if (!text) return nullptr;
        return std::make_unique<TextAsset>(TextAsset{std::string(path), std::move(*text)});
    });
}

void Resources::Clear() {
    // Only the roots are carried over. The templates, the picture preparer and the readiness
    // question go along with the assets, and pointers handed out earlier no longer point at
    // anything.
    auto roots = std::move(TheStore().roots);
    TheStore() = Store{};
    TheStore().roots = std::move(roots);
}

GameObject* Instantiate(const Template* tpl, GameObject* parent) {
    if (!tpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    std::unique_ptr<GameObject> copy = tpl->build();
    if (!copy) {
        Log::Error("Instantiate: template \"" + tpl->path + "\" built nothing");
        return nullptr;
    }
    // Without a parent the copy goes under the active scene's holder, whose children are the
    // scene's roots. Ownership passes to the tree, so the caller must not delete the result.
    GameObject* target = parent ? parent : &SceneManager::GetActiveScene().holder();
    return target->AddChild(std::move(copy));
}

}  // namespace engine
