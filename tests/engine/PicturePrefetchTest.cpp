// Pictures are loaded and made on worker threads: the first scene's from the start of the process, a
// scene's backdrop while the curtain closes over the scene before, and every new picture of a frame
// side by side. What a worker makes must be exactly what the spot makes; a picture asked for before
// its worker is done must come, right, once it is; a file asked for again after its pixels were let
// go is loaded again; the texture cache must say when a scene's picture needs decoding at all; and a
// scene change lets go of what only the scene before drew.
#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SpriteTextures.h"
#include "tests/engine/UiScene.h"
#include "tests/support/SoftwareTarget.h"

using namespace engine;

namespace {

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    const size_t row = static_cast<size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + static_cast<size_t>(y) * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + static_cast<size_t>(y) * b->pitch, row) != 0)
            return false;
    return true;
}

// A software renderer drawing into a surface of its own, with alpha, which the test reads back.
struct Target : testsupport::SoftwareTarget {
    Target(int width, int height) : SoftwareTarget(width, height, SDL_PIXELFORMAT_ARGB8888) {}
    // The texture's own pixels, alpha and all, copied unblended to the top-left corner.
    void Copy(const sdl::SpriteTextures::Picture& picture) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect area{0, 0, picture.width, picture.height};
        SDL_RenderCopy(renderer, picture.texture, nullptr, &area);
        SDL_RenderFlush(renderer);
    }
};

// Whether what was drawn into the target is the list as a renderer of its own draws it, making
// every picture on the spot.
bool SameAsDrawnOnTheSpot(const DrawList& list, Target& drawn) {
    SDL_RenderFlush(drawn.renderer);
    Target reference(drawn.surface->w, drawn.surface->h);
    sdl::SdlRenderer(reference.renderer).Draw(list);
    SDL_RenderFlush(reference.renderer);
    return SamePixels(reference.surface, drawn.surface);
}

// Holds a worker until opened, so what it was asked for is certainly not done before. The held job
// shares the gate's state, so a gate gone before its job ran (the worker busy with earlier jobs)
// leaves nothing dangling: the job finds the gate open and ends.
class Gate {
  public:
    ~Gate() { Open(); }  // a failed check must not leave the worker held, or the decoder never ends
    void Hold(sdl::PictureDecoder& decoder) {
        decoder.Run([state = state_] {
            std::unique_lock lock(state->mutex);
            state->opened.wait(lock, [&state] { return state->open; });
        });
    }
    void Open() {
        {
            std::lock_guard lock(state_->mutex);
            state_->open = true;
        }
        state_->opened.notify_all();
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The picture once every round of loading and making it is done, as a frame's rounds go.
const sdl::SpriteTextures::Picture* Finished(sdl::SpriteTextures& sprites, const Sprite& sprite, Vec2 size) {
    const sdl::SpriteTextures::Picture* picture = sprites.Get(sprite, size);
    for (int round = 0; !picture && sprites.WaitForPending() && round < sdl::SdlRenderer::kMaxRounds; ++round)
        picture = sprites.Get(sprite, size);
    return picture;
}

class PicturePrefetchTest : public ::testing::Test {
  protected:
    PicturePrefetchTest() { Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS}); }
    ~PicturePrefetchTest() override { Resources::SetAssetRoots({}); }
};

struct PictureCase {
    const char* sprite;
    Vec2 size;
};

// A backdrop scaled down and at its own size, a small picture scaled up, vector art at two sizes.
const std::vector<PictureCase> kPictures = {
    {"Sprites/Home/Background", {720, 1280}},   {"Sprites/Home/Background", {1080, 1920}},
    {"Sprites/Themes/Grass/Block", {150, 150}}, {"Sprites/Icons/Coin", {57, 57}},
    {"Sprites/Icons/Coin", {300, 300}},
};

TEST_F(PicturePrefetchTest, APictureMadeOnAWorkerIsThePictureMadeOnTheSpot) {
    Target onTheSpot(1080, 1920), onAWorker(1080, 1920);
    sdl::SpriteTextures spot(onTheSpot.renderer);
    sdl::PictureDecoder decoder(3);
    sdl::SpriteTextures worker(onAWorker.renderer, &decoder);
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.size.x));
        const Sprite* sprite = Resources::LoadSprite(c.sprite);
        ASSERT_NE(sprite, nullptr);
        const sdl::SpriteTextures::Picture* reference = spot.Get(*sprite, c.size);
        ASSERT_NE(reference, nullptr);
        EXPECT_FALSE(spot.pending()) << "without workers everything is made on the spot";
        const sdl::SpriteTextures::Picture* made = Finished(worker, *sprite, c.size);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->width, reference->width);
        EXPECT_EQ(made->height, reference->height);
        EXPECT_EQ(made->opaque, reference->opaque);
        onTheSpot.Copy(*reference);
        onAWorker.Copy(*made);
        EXPECT_TRUE(SamePixels(onTheSpot.surface, onAWorker.surface));
    }
}

TEST_F(PicturePrefetchTest, APictureAskedForBeforeItsWorkerIsDoneComesRightOnceItIs) {
    Target onTheSpot(1080, 1920), onAWorker(1080, 1920);
    sdl::SpriteTextures spot(onTheSpot.renderer);
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.size.x));
        const Sprite* sprite = Resources::LoadSprite(c.sprite);
        ASSERT_NE(sprite, nullptr);
        sdl::PictureDecoder decoder(1);
        sdl::SpriteTextures sprites(onAWorker.renderer, &decoder);
        Gate gate;
        gate.Hold(decoder);
        EXPECT_EQ(sprites.Get(*sprite, c.size), nullptr);
        EXPECT_TRUE(sprites.pending());
        EXPECT_EQ(sprites.NaturalSize(*sprite).x, 0) << "not known while its file loads";
        gate.Open();
        const sdl::SpriteTextures::Picture* made = Finished(sprites, *sprite, c.size);
        ASSERT_NE(made, nullptr);
        EXPECT_FALSE(sprites.pending());
        const sdl::SpriteTextures::Picture* reference = spot.Get(*sprite, c.size);
        ASSERT_NE(reference, nullptr);
        onTheSpot.Copy(*reference);
        onAWorker.Copy(*made);
        EXPECT_TRUE(SamePixels(onTheSpot.surface, onAWorker.surface));
    }
}

// The whole path of a first frame: a frame asking for pictures that are still being decoded waits
// for them and shows exactly what a frame made on the spot shows.
TEST_F(PicturePrefetchTest, AFrameWhosePicturesAreStillOnTheirWayIsTheFrameMadeOnTheSpot) {
    constexpr int kWidth = 720, kHeight = 1280;
    World world;
    Screen::Resize(kWidth, kHeight);
    GameObject* canvas = uitest::MakeCanvas();
    struct Shown {
        const char* sprite;
        Vec2 at, size;
    };
    for (const Shown& shown : {Shown{"Sprites/Home/Background", {0, 0}, {1080, 1920}},
                               Shown{"Sprites/Themes/Sand/Block", {-200, 300}, {94, 94}},
                               Shown{"Sprites/Icons/Coin", {150, -400}, {80, 80}},
                               Shown{"Sprites/Icons/Trophy", {0, 0}, {300, 300}},
                               Shown{"Sprites/Dialog/Dim", {0, 0}, {1080, 1920}}}) {
        uitest::MakePicture(shown.sprite, canvas, shown.at, shown.size, shown.sprite);
    }
    world.Step(World::kFrameSeconds);
    DrawList list;
    list.Build(world);

    Target reference(kWidth, kHeight);
    sdl::SdlRenderer(reference.renderer).Draw(list);
    SDL_RenderFlush(reference.renderer);

    Target drawn(kWidth, kHeight);
    sdl::PictureDecoder decoder(2);
    Gate gate;
    gate.Hold(decoder);
    decoder.Prefetch({Resources::LoadSprite("Sprites/Home/Background")->file});  // behind the held one
    sdl::SdlRenderer renderer(drawn.renderer, &decoder);
    // Opened while the frame waits: the held worker and the prefetch make sure it has to.
    std::thread opener([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.Open();
    });
    renderer.Draw(list);
    opener.join();
    SDL_RenderFlush(drawn.renderer);
    EXPECT_FALSE(renderer.sprites().pending());
    EXPECT_TRUE(SamePixels(reference.surface, drawn.surface));
}

// Draws the list while the decoder's only worker is held; true when the frame had to wait for the
// worker after all (a watchdog then opens the gate after 5 s, so the test fails instead of hanging).
bool DrawWaitedForWorkers(sdl::SdlRenderer& renderer, const DrawList& list, sdl::PictureDecoder& decoder) {
    Gate gate;
    gate.Hold(decoder);
    std::mutex mutex;
    std::condition_variable drawnOnce;
    bool returned = false, forced = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!drawnOnce.wait_for(lock, std::chrono::seconds(5), [&] { return returned; })) {
            forced = true;
            gate.Open();
        }
    });
    renderer.Draw(list);
    {
        std::lock_guard lock(mutex);
        returned = true;
    }
    drawnOnce.notify_all();
    watchdog.join();
    return forced;
}

// While the curtain of a scene change covers the canvas, the new scene under it is not drawn and no
// frame waits for its files or pictures: each frame takes what the workers finished and starts the
// rest, and says whether everything under the curtain is there. Once it is, the frame that lifts
// the curtain makes nothing (its workers are held and it does not wait) and shows exactly the scene
// drawn on the spot.
TEST_F(PicturePrefetchTest, TheSceneUnderTheCurtainIsMadeOverItsFramesAndShownWhole) {
    constexpr int kWidth = 720, kHeight = 1280;
    World world;
    Screen::Resize(kWidth, kHeight);
    GameObject* canvas = uitest::MakeCanvas();
    struct Shown {
        const char* sprite;
        Vec2 size;
    };
    for (const Shown& picture :
         {Shown{"Sprites/Themes/Grass/Background", {1080, 1920}}, Shown{"Sprites/Icons/Coin", {300, 300}},
          Shown{"Sprites/Themes/Grass/Cell", {94, 94}}})
        uitest::MakePicture("Picture", canvas, {0, 0}, picture.size, picture.sprite);
    GameObject* label = GameObject::Create("Label", canvas);
    label->rectTransform().anchoredPosition({0, 500});
    label->rectTransform().sizeDelta({600, 150});
    Text* text = label->AddComponent<Text>();
    text->text("Ready");
    text->fontSize(96);
    GameObject* curtain = GameObject::Create("Curtain", canvas);
    curtain->rectTransform().sizeDelta({Screen::kLayoutWidth, Screen::kLayoutHeight});
    curtain->AddComponent<Image>()->color(Color::Rgb(0x1c120b));
    world.Step(World::kFrameSeconds);
    DrawList list;
    list.Build(world);

    Target drawn(kWidth, kHeight);
    sdl::PictureDecoder decoder(1);
    sdl::SdlRenderer renderer(drawn.renderer, &decoder);
    EXPECT_FALSE(DrawWaitedForWorkers(renderer, list, decoder))
        << "the frame under the curtain waited for the files or pictures it hides";
    EXPECT_FALSE(renderer.unseenReady()) << "nothing of the scene could be made yet";
    SDL_RenderFlush(drawn.renderer);
    Target onlyTheCurtain(kWidth, kHeight);
    SDL_SetRenderDrawColor(onlyTheCurtain.renderer, 0x1c, 0x12, 0x0b, 0xff);
    SDL_RenderClear(onlyTheCurtain.renderer);
    SDL_RenderFlush(onlyTheCurtain.renderer);
    EXPECT_TRUE(SamePixels(onlyTheCurtain.surface, drawn.surface));

    // Frames go on under the curtain until it is all there (a handful; bounded so a fault fails).
    int frames = 1;
    for (; !renderer.unseenReady() && frames < 5000; ++frames) {
        renderer.Draw(list);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(renderer.unseenReady()) << "after " << frames << " frames under the curtain";
    EXPECT_GT(frames, 2) << "the file loads, the picture is made at its size, then it is taken";

    curtain->SetActive(false);
    list.Build(world);
    EXPECT_FALSE(DrawWaitedForWorkers(renderer, list, decoder))
        << "the first frame without the curtain still had pictures or texts to make";
    EXPECT_EQ(renderer.waitedRounds(), 0) << "the first frame without the curtain made pictures or texts";
    EXPECT_TRUE(renderer.unseenReady()) << "nothing is covered";
    EXPECT_TRUE(SameAsDrawnOnTheSpot(list, drawn));
}

// A dialog's panel waits above the canvas before it slides in. What lies wholly outside the canvas
// is not drawn (the pixels are those of the frame drawn on the spot, which clips it) and the frame
// does not wait for it, but its pictures and texts are started at the sizes it has there, so the
// frame it comes into view in has them all.
TEST_F(PicturePrefetchTest, WhatLiesOutsideTheCanvasIsMadeAheadWithoutTheFrameWaiting) {
    constexpr int kWidth = 720, kHeight = 1280;
    World world;
    Screen::Resize(kWidth, kHeight);
    GameObject* canvas = uitest::MakeCanvas();
    uitest::MakePicture("Backdrop", canvas, {0, 0}, {1080, 1920}, "Sprites/Themes/Grass/Background");
    GameObject* panel = uitest::MakeImage("Panel", canvas, {0, 1700}, {800, 600});
    panel->GetComponent<Image>()->color(Color::Rgb(0xf0e0c0));
    uitest::MakePicture("Trophy", panel, {0, 100}, {300, 300}, "Sprites/Icons/Trophy");
    GameObject* label = GameObject::Create("Label", panel);
    label->rectTransform().anchoredPosition({0, -150});
    label->rectTransform().sizeDelta({600, 120});
    Text* text = label->AddComponent<Text>();
    text->text("Well done!");
    text->fontSize(80);
    text->outlineColor(Color::Rgb(0x4a2a12));
    text->outlineWidth(4);
    world.Step(World::kFrameSeconds);
    DrawList above, shown;
    above.Build(world);
    panel->rectTransform().anchoredPosition({0, 0});
    shown.Build(world);
    panel->rectTransform().anchoredPosition({0, 1700});  // the draw lists keep their own positions

    const auto onTheSpot = [&](const DrawList& list) {
        auto target = std::make_unique<Target>(kWidth, kHeight);
        sdl::SdlRenderer(target->renderer).Draw(list);
        SDL_RenderFlush(target->renderer);
        return target;
    };
    {
        SCOPED_TRACE("workers held while it is outside");
        Target drawn(kWidth, kHeight);
        sdl::PictureDecoder decoder(1);
        sdl::SdlRenderer renderer(drawn.renderer, &decoder);
        renderer.sprites().Prepare(*Resources::LoadSprite("Sprites/Themes/Grass/Background"));
        Finished(renderer.sprites(), *Resources::LoadSprite("Sprites/Themes/Grass/Background"), {720, 1280});
        EXPECT_FALSE(DrawWaitedForWorkers(renderer, above, decoder))
            << "the frame waited for a panel outside the canvas";
        SDL_RenderFlush(drawn.renderer);
        EXPECT_TRUE(SamePixels(onTheSpot(above)->surface, drawn.surface));
    }
    {
        SCOPED_TRACE("made on the workers while it is outside");
        Target drawn(kWidth, kHeight);
        sdl::PictureDecoder decoder(1);
        sdl::SdlRenderer renderer(drawn.renderer, &decoder);
        renderer.Draw(above);
        EXPECT_FALSE(renderer.unseenReady()) << "the panel's pictures cannot be there yet";
        int frames = 1;
        for (; !renderer.unseenReady() && frames < 5000; ++frames) {
            renderer.Draw(above);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(renderer.unseenReady()) << "after " << frames << " frames with the panel outside";
        renderer.Draw(shown);
        EXPECT_EQ(renderer.waitedRounds(), 0) << "the frame the panel came into view in made some of it";
        SDL_RenderFlush(drawn.renderer);
        EXPECT_TRUE(SamePixels(onTheSpot(shown)->surface, drawn.surface));
    }
}

TEST_F(PicturePrefetchTest, AFileAskedForAgainIsLoadedAgainWithTheSamePixels) {
    const Sprite* backdrop = Resources::LoadSprite("Sprites/Themes/Sand/Background");
    ASSERT_NE(backdrop, nullptr);
    const sdl::PictureSource reference = sdl::LoadPicture(backdrop->file);
    ASSERT_NE(reference.pixels, nullptr);

    sdl::PictureDecoder decoder(2);
    enum class Before { Prefetched, Nothing, PrefetchedAgain };
    for (const Before before : {Before::Prefetched, Before::Nothing, Before::PrefetchedAgain}) {
        SCOPED_TRACE(static_cast<int>(before));
        if (before != Before::Nothing) decoder.Prefetch({backdrop->file});
        EXPECT_EQ(decoder.Holds(backdrop->file), before != Before::Nothing);
        const sdl::PictureSource taken = decoder.Take(backdrop->file).get();
        EXPECT_FALSE(decoder.Holds(backdrop->file));
        EXPECT_TRUE(SamePixels(taken.pixels.get(), reference.pixels.get()));
        EXPECT_EQ(taken.opaque, reference.opaque);
        EXPECT_TRUE(taken.opaque) << "a backdrop has no transparent pixel";
    }

    struct Broken {
        const char* name;
        std::filesystem::path file;
    };
    const std::filesystem::path notAPicture = std::filesystem::path(BP_SOURCE_ASSETS) / "ART.md";
    for (const Broken& broken :
         {Broken{"missing PNG", "no/such/picture.png"}, Broken{"missing SVG", "no/such/picture.svg"},
          Broken{"not a picture", notAPicture}}) {
        SCOPED_TRACE(broken.name);
        const sdl::PictureSource missing = decoder.Take(broken.file).get();
        EXPECT_EQ(missing.pixels, nullptr);
        EXPECT_EQ(missing.svg, nullptr);
        EXPECT_FALSE(missing.error.empty());
    }
}

TEST_F(PicturePrefetchTest, OnlyAPictureTheCacheHoldsNothingOfNeedsDecoding) {
    Target target(64, 64);
    {
        sdl::PictureDecoder decoder(2);
        sdl::SpriteTextures sprites(target.renderer, &decoder);
        const Sprite* big = Resources::LoadSprite("Sprites/Home/Background");  // pixels let go once scaled
        const Sprite* small = Resources::LoadSprite("Sprites/Themes/Grass/Block");
        ASSERT_NE(big, nullptr);
        ASSERT_NE(small, nullptr);
        EXPECT_TRUE(sprites.WouldDecode(big->file));
        sprites.Prepare(*big);
        EXPECT_FALSE(sprites.WouldDecode(big->file)) << "it is on its way";
        ASSERT_NE(Finished(sprites, *big, {360, 640}), nullptr);
        EXPECT_FALSE(sprites.WouldDecode(big->file)) << "its scaled copy is held";
        for (int frame = 0; frame <= sdl::SpriteTextures::kKeepFrames + 1; ++frame)
            sprites.EndFrame();
        EXPECT_TRUE(sprites.WouldDecode(big->file)) << "its copy went unused and was freed";
        // Decoded again through the decoder, as a scene on its way would have it prefetched.
        decoder.Prefetch({big->file});
        const sdl::SpriteTextures::Picture* again = Finished(sprites, *big, {360, 640});
        EXPECT_FALSE(decoder.Holds(big->file)) << "the cache took the prefetched pixels";
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->width, 360);
        EXPECT_FALSE(sprites.WouldDecode(big->file));

        ASSERT_EQ(small->file.extension(), ".png");
        ASSERT_NE(Finished(sprites, *small, {48, 48}), nullptr);
        EXPECT_FALSE(sprites.WouldDecode(small->file)) << "a small picture keeps its pixels";
    }
}

// What a scene drew is let go a while after the scene has gone (its pictures and the PNG pixels
// they were made of), and made again from the file when it comes back: exactly the same pixels.
TEST_F(PicturePrefetchTest, APictureLetGoAfterItsSceneLeftComesBackIdentical) {
    const PictureCase cases[] = {
        {"Sprites/Home/Background", {720, 1280}},   {"Sprites/Themes/Grass/Board", {667, 667}},
        {"Sprites/Themes/Grass/Block", {150, 150}}, {"Sprites/Themes/Grass/Block", {128, 128}},  // own size
        {"Sprites/Icons/Coin", {57, 57}},
    };
    Target target(720, 1280);
    sdl::PictureDecoder decoder(2);
    sdl::SpriteTextures sprites(target.renderer, &decoder);
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " at " + std::to_string(c.size.x));
        const Sprite* sprite = Resources::LoadSprite(c.sprite);
        ASSERT_NE(sprite, nullptr);
        const sdl::SpriteTextures::Picture* first = Finished(sprites, *sprite, c.size);
        ASSERT_NE(first, nullptr);
        target.Copy(*first);
        SDL_Surface* before = SDL_DuplicateSurface(target.surface);
        for (int frame = 0; frame <= sdl::SpriteTextures::kKeepFrames; ++frame)
            sprites.EndFrame();  // frames of another scene, which draws none of it
        EXPECT_EQ(sprites.textureCount(), 0u);
        EXPECT_EQ(sprites.sourceBytes(), 0u);
        if (sprite->file.extension() == ".png") {
            EXPECT_TRUE(sprites.WouldDecode(sprite->file));
        }
        const sdl::SpriteTextures::Picture* again = Finished(sprites, *sprite, c.size);
        ASSERT_NE(again, nullptr);
        target.Copy(*again);
        EXPECT_TRUE(SamePixels(before, target.surface));
        SDL_FreeSurface(before);
    }
}

// Letting a PNG's pixels go never takes the pictures made of them: a picture drawn every frame keeps
// its texture, and the frame that first asks for a new size still has the old one to draw.
TEST_F(PicturePrefetchTest, APictureDrawnEveryFrameOutlivesThePixelsItWasMadeOf) {
    Target target(64, 64);
    sdl::PictureDecoder decoder(2);
    sdl::SpriteTextures sprites(target.renderer, &decoder);
    const Sprite* block = Resources::LoadSprite("Sprites/Themes/Grass/Block");
    ASSERT_NE(block, nullptr);
    const sdl::SpriteTextures::Picture* drawn = Finished(sprites, *block, {40, 40});
    ASSERT_NE(drawn, nullptr);
    SDL_Texture* texture = drawn->texture;
    EXPECT_GT(sprites.sourceBytes(), 0u) << "kept while it may be made at other sizes";
    for (int frame = 0; frame <= sdl::SpriteTextures::kKeepFrames + 1; ++frame) {
        const sdl::SpriteTextures::Picture* picture = sprites.Get(*block, {40, 40});
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->texture, texture) << "frame " << frame;
        sprites.EndFrame();
    }
    EXPECT_EQ(sprites.sourceBytes(), 0u) << "no new size for a while: its pixels went";
    EXPECT_FALSE(sprites.WouldDecode(block->file)) << "its picture is held";

    const sdl::SpriteTextures::Picture* grown = Finished(sprites, *block, {44, 44});  // lifted
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->width, 44);
    const sdl::SpriteTextures::Picture* previous = sprites.Get(*block, {40, 40});
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->texture, texture);
}

// The frame that first draws a new scene lets go, before it makes the new scene's pictures, of what
// only the scene before drew (its textures and PNG pixels); what both draw keeps its texture. Once the
// curtain lifts the new scene is exactly the scene drawn on the spot.
TEST_F(PicturePrefetchTest, ASceneChangeLetsGoOfWhatOnlyTheSceneBeforeDrew) {
    constexpr int kWidth = 720, kHeight = 1280;  // layout sizes below are whole pixels at this scale
    World world;
    Screen::Resize(kWidth, kHeight);
    struct Shown {
        const char* sprite;
        Vec2 size;  // layout units, centred
        bool before, after;
        bool heldAfter;  // anything of it: pixels, text, a picture made or on its way
    };
    const Shown kShown[] = {
        {"Sprites/Home/Background", {1080, 1920}, true, false, false},  // a backdrop the new scene lacks
        {"Sprites/Themes/Sand/Block", {96, 96}, true, false, false},    // a small PNG
        {"Sprites/Icons/Coin", {90, 90}, true, false, true},            // vector art keeps its text
        {"Sprites/Themes/Grass/Block", {96, 96}, true, true, true},     // in both scenes
        {"Sprites/Themes/Grass/Background", {1080, 1920}, false, true, true},  // made under the curtain
        {"Sprites/Themes/Grass/Cell", {96, 96}, false, true, true},
    };
    GameObject* before = uitest::MakeCanvas("Before");
    GameObject* after = uitest::MakeCanvas("After");
    for (const Shown& shown : kShown) {
        if (shown.before) uitest::MakePicture(shown.sprite, before, {0, 0}, shown.size, shown.sprite);
        if (shown.after) uitest::MakePicture(shown.sprite, after, {0, 0}, shown.size, shown.sprite);
    }
    GameObject* curtain = GameObject::Create("Curtain", after);
    curtain->rectTransform().sizeDelta({Screen::kLayoutWidth, Screen::kLayoutHeight});
    curtain->AddComponent<Image>()->color(Color::Rgb(0x1c120b));
    after->SetActive(false);

    Target drawn(kWidth, kHeight);
    sdl::PictureDecoder decoder(2);
    sdl::SdlRenderer renderer(drawn.renderer, &decoder);
    sdl::SpriteTextures& sprites = renderer.sprites();
    DrawList list;
    auto frame = [&] {
        world.Step(World::kFrameSeconds);
        list.Build(world);
        renderer.Draw(list);
        renderer.EndFrame();
    };
    auto file = [](const char* sprite) { return Resources::LoadSprite(sprite)->file; };
    const Sprite& shared = *Resources::LoadSprite("Sprites/Themes/Grass/Block");
    frame();
    for (const Shown& shown : kShown)
        EXPECT_EQ(sprites.WouldDecode(file(shown.sprite)), !shown.before)
            << shown.sprite << " before the change";
    SDL_Texture* sharedTexture = sprites.Get(shared, {64, 64})->texture;
    frame();  // a frame of the same scene lets nothing go
    for (const Shown& shown : kShown)
        EXPECT_EQ(sprites.WouldDecode(file(shown.sprite)), !shown.before) << shown.sprite << " a frame later";

    before->SetActive(false);
    after->SetActive(true);
    renderer.SceneChanged();
    frame();
    for (const Shown& shown : kShown)
        EXPECT_EQ(sprites.WouldDecode(file(shown.sprite)), !shown.heldAfter)
            << shown.sprite << " after the change";
    const sdl::SpriteTextures::Picture* kept = sprites.Get(shared, {64, 64});
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->texture, sharedTexture) << "a picture both scenes draw is not made again";

    curtain->SetActive(false);
    frame();
    EXPECT_TRUE(SameAsDrawnOnTheSpot(list, drawn));
}

// A scene on its way loads its files one after another, a backdrop made on the worker at the size
// it will be drawn at and its own pixels let go there. The frame then finds that picture made, the
// same pixels the frame makes on the spot; asked at another size, the file is decoded again.
TEST_F(PicturePrefetchTest, ABackdropLoadedForItsDrawnSizeIsThePictureTheFrameMakes) {
    struct AheadCase {
        const char* name;
        const char* sprite;
        Vec2 ahead;       // the size it is loaded for; 0 × 0: none
        Vec2 asked;       // the size a frame then asks
        bool drawnAhead;  // made at its size on the worker, its own pixels let go there
        bool ready;       // the frame finds the picture it asks for made
    };
    const AheadCase cases[] = {
        {"at the canvas's size", "Sprites/Home/Background", {720, 1280}, {720, 1280}, true, true},
        {"the window changed size", "Sprites/Themes/Grass/Background", {720, 1280}, {360, 640}, true, false},
        {"at its own size", "Sprites/Themes/Sand/Background", {1080, 1920}, {1080, 1920}, false, false},
        {"no size known", "Sprites/Themes/Ice/Background", {0, 0}, {720, 1280}, false, false},
        {"a small picture", "Sprites/Themes/Grass/Block", {64, 64}, {64, 64}, true, true},
    };
    Target onTheSpot(1080, 1920), onAWorker(1080, 1920);
    sdl::SpriteTextures spot(onTheSpot.renderer);
    for (const AheadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Sprite* sprite = Resources::LoadSprite(c.sprite);
        ASSERT_NE(sprite, nullptr);
        sdl::PictureDecoder decoder(2);
        sdl::SpriteTextures sprites(onAWorker.renderer, &decoder);
        const sdl::Ahead missing{"no/such/picture.png", 720, 1280};  // does not hold up the files after it
        decoder.PrefetchInTurn(
            {missing, {sprite->file, static_cast<int>(c.ahead.x), static_cast<int>(c.ahead.y)}});
        sprites.Prepare(*sprite);
        sprites.WaitForPending();
        sprites.Prepare(*sprite);  // takes the loaded file over
        EXPECT_EQ(sprites.sourceBytes() == 0, c.drawnAhead) << "its own pixels went on the worker";
        EXPECT_EQ(sprites.Get(*sprite, c.asked) != nullptr, c.ready) << "made before the frame asked";
        const sdl::SpriteTextures::Picture* made = Finished(sprites, *sprite, c.asked);
        ASSERT_NE(made, nullptr);
        const sdl::SpriteTextures::Picture* reference = spot.Get(*sprite, c.asked);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(made->width, reference->width);
        EXPECT_EQ(made->opaque, reference->opaque);
        onTheSpot.Copy(*reference);
        onAWorker.Copy(*made);
        EXPECT_TRUE(SamePixels(onTheSpot.surface, onAWorker.surface));
        EXPECT_FALSE(decoder.Take(missing.file).get().error.empty()) << "the file before it failed";
    }
}

// A backdrop let go after its scene left is loaded ahead again for the size it is drawn at when
// the scene comes back: the cache takes that picture, and another size still decodes the file.
TEST_F(PicturePrefetchTest, ABackdropLoadedAheadAgainAfterItWasLetGoIsTaken) {
    Target onTheSpot(720, 1280), onAWorker(720, 1280);
    sdl::SpriteTextures spot(onTheSpot.renderer);
    sdl::PictureDecoder decoder(2);
    sdl::SpriteTextures sprites(onAWorker.renderer, &decoder);
    const Sprite* backdrop = Resources::LoadSprite("Sprites/Themes/Space/Background");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(Finished(sprites, *backdrop, {720, 1280}), nullptr);
    sprites.KeepOnly({});  // its scene left
    ASSERT_TRUE(sprites.WouldDecode(backdrop->file));
    for (const Vec2 size : {Vec2{720, 1280}, Vec2{540, 960}}) {
        SCOPED_TRACE(size.x);
        decoder.PrefetchInTurn({{backdrop->file, 720, 1280}});
        const sdl::SpriteTextures::Picture* made = Finished(sprites, *backdrop, size);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->width, static_cast<int>(size.x));
        const sdl::SpriteTextures::Picture* reference = spot.Get(*backdrop, size);
        ASSERT_NE(reference, nullptr);
        onTheSpot.Copy(*reference);
        onAWorker.Copy(*made);
        EXPECT_TRUE(SamePixels(onTheSpot.surface, onAWorker.surface));
        sprites.KeepOnly({});
    }
}

}  // namespace
