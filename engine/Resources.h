#pragma once
// Resources by path, as the game names them ("Prefabs/Dialogs/PauseDialog", "BurloWidgets/block",
// "Levels/level_7", "Sounds/Effect/block_drop"). Templates are builders that content/ registers in
// one explicit call; sprites, audio clips and text assets are files found under the asset roots by
// path plus an extension. A path that names nothing loads as null, logged once.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

struct Template {
    std::string path;
    std::function<std::unique_ptr<GameObject>()> build;  // a fresh detached copy each call
};

struct Sprite {
    std::string path;
    std::filesystem::path file;  // .png or .svg
    // Nine-slice borders in layout units (left, bottom, right, top); zero for a plain stretch.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Picture pixels (PNG) or SVG units per layout unit of the borders: where the slices fall in a
    // picture rendered finer than it is drawn (an artgen PNG of 256 px for a 192-unit frame: 4/3).
    float pixelsPerUnit = 1;
    bool sliced() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }
};

struct AudioClip {
    std::string path;
    std::string name;            // the last path element, as the sound code names clips
    std::filesystem::path file;  // .wav or .ogg; empty for clips registered without a file (tests)
    float length = 0;            // seconds, when known
};

struct TextAsset {
    std::string path;
    std::string text;
};

class Resources {
  public:
    // Where files are looked up, first match wins.
    static void SetAssetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& AssetRoots();

    static void RegisterTemplate(std::string path, std::function<std::unique_ptr<GameObject>()> build);
    static void RegisterSprite(Sprite sprite);      // e.g. to give a file's sprite its borders
    static void RegisterAudioClip(AudioClip clip);  // clips without files, for tests
    static void RegisterText(std::string path, std::string text);

    static const Template* LoadTemplate(std::string_view path);
    // The paths of the registered templates that start with prefix, in path order.
    static std::vector<std::string> TemplatePaths(std::string_view prefix);
    static const Sprite* LoadSprite(std::string_view path);
    // The sprite paths of every picture file (.png, .svg) in a folder of the asset roots and its
    // subfolders ("Sprites/Themes/Grass" gives "Sprites/Themes/Grass/Block", ...), sorted, each once.
    static std::vector<std::string> SpritePathsUnder(std::string_view folder);
    // How a picture is made ready to draw: the drawing backend sets it (decoding, upload) and clears
    // it when it closes. Without one (headless) preparing a picture only finds its file.
    static void SetPicturePreparer(std::function<void(const Sprite&)> prepare);
    // Loads the sprite and makes its picture ready to draw; false when the path names no picture.
    static bool PreparePicture(std::string_view path);
    // Whether everything under a cover over the whole screen (a scene change's curtain) was ready
    // to draw when the last frame was drawn: every picture and text of it made, so taking the cover
    // away draws them without making any. The drawing backend sets the question and clears it when
    // it closes; without one (headless) nothing needs making and the answer is yes.
    static void SetCoveredReadiness(std::function<bool()> ready);
    static bool CoveredReady();
    static const AudioClip* LoadAudioClip(std::string_view path);
    static const TextAsset* LoadText(std::string_view path);

    // Forgets everything loaded or registered; only a fresh world calls it, since components hold
    // plain pointers to loaded assets for the life of the run.
    static void Clear();
};

// A fresh copy of a template under parent (nullptr: a root of the active scene), named as the
// template's builder names its root. Its tree wakes at once when the parent is active.
// Returns nullptr (logged) for a null template.
GameObject* Instantiate(const Template* tpl, GameObject* parent);

}  // namespace engine
