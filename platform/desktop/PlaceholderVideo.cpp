#include "platform/desktop/PlaceholderVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "platform/desktop/DesktopStandIn.h"

namespace desktop {

using engine::GameObject;
using engine::Vec2;

namespace {
constexpr engine::Color kCream = engine::Color::Rgb(0xfff4dc);
constexpr engine::Color kWalnut = engine::Color::Rgb(0x5a3216);
constexpr engine::Color kOutline = engine::Color::Rgb(0x4a2a10, 0.85f);
constexpr float kBarWidth = 700;

GameObject* Piece(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->rectTransform().anchoredPosition(at);
    o->rectTransform().sizeDelta(size);
    return o;
}
// Art lets touches through unless asked otherwise. The cover, the frame and the Skip button ask
// for them.
engine::Image* Art(GameObject* o, const std::string& sprite, bool sliced, bool touches = false) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite(engine::Resources::LoadSprite(sprite));
    if (sliced) image->type(engine::Image::Type::Sliced);
    image->raycastTarget(touches);
    return image;
}
engine::Text* Words(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                    float fontSize, engine::Color color, bool outlined) {
    auto* label = Piece(name, parent, at, size)->AddComponent<engine::Text>();
    label->text(text);
    label->fontSize(fontSize);
    label->color(color);
    if (outlined) {
        label->outlineColor(kOutline);
        label->outlineWidth(4);
    }
    return label;
}
}  // namespace

PlaceholderVideo* PlaceholderVideo::Live() {
    GameObject* host = DesktopStandIn::Get().gameObject();
    if (auto* live = host->GetComponent<PlaceholderVideo>()) return live;
    return host->AddComponent<PlaceholderVideo>();
}

bool PlaceholderVideo::Play(const std::string& title, float seconds, Finished finished) {
    PlaceholderVideo* video = Live();
    // A refused call drops its callback without running it, so the caller has to act on the false
    // result.
    if (video->playing_) return false;
    // seconds_ keeps the full length for the progress bar while left_ counts down. Refresh divides
    // by seconds_, so the length must be above zero.
    video->seconds_ = video->left_ = seconds;
    video->playing_ = true;
    video->finished_ = std::move(finished);
    video->Build(title);
    return true;
}

bool PlaceholderVideo::Showing() {
    GameObject* host = GameObject::FindInScenes(DesktopStandIn::kObjectName);
    auto* video = host ? host->GetComponent<PlaceholderVideo>() : nullptr;
    return video && video->playing_;
}

void PlaceholderVideo::Skip() {
    // Asking Showing first keeps Live from creating anything when no video is playing.
    if (Showing()) Live()->End(false);
}

// A dark full-screen cover that takes every touch, the wooden frame with its ribbon, a cream panel
// with a turning coin and the seconds left, a progress bar, and Skip below.
void PlaceholderVideo::Build(const std::string& title) {
    if (root_) engine::Destroy(root_.Get());
    GameObject* root =
        Piece("AdVideo", gameObject(), {}, {engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    // Below the notice's 1000, so notices stay readable over the video.
    root->AddComponent<engine::Canvas>()->sortingOrder(900);
    GameObject* cover = Piece("Cover", root, {}, {});
    cover->rectTransform().Stretch();
    Art(cover, "Sprites/Dialog/Dim", false, true)->alpha(0.97f);

    GameObject* frame = Piece("Frame", root, {0, 120}, {920, 1160});
    Art(frame, "Sprites/Dialog/Frame", true, true);
    GameObject* ribbon = Piece("Ribbon", frame, {0, 560}, {720, 180});
    Art(ribbon, "Sprites/Dialog/Ribbon", false);
    Words(ribbon, "Title", {0, 14}, {620, 120}, title, 70, kCream, true);

    GameObject* screen = Piece("Screen", frame, {0, 60}, {780, 760});
    Art(screen, "Sprites/Dialog/Panel", true);
    Art(Piece("Coin", screen, {0, 140}, {260, 260}), "Sprites/Icons/Coin", false);
    Words(screen, "Caption", {0, -80}, {720, 100}, "Ad playing", 60, kWalnut, false);
    countdown_ = Words(screen, "Countdown", {0, -220}, {720, 140}, "", 110, kWalnut, false);

    GameObject* bar = Piece("Progress", frame, {0, -410}, {kBarWidth + 20, 60});
    Art(bar, "Sprites/UI/Progress/Frame", false);
    // Starts with no width; Refresh sets both its size and its place.
    fill_ = Piece("Fill", bar, {0, 0}, {0, 40});
    Art(fill_.Get(), "Sprites/UI/Progress/Fill", false);

    GameObject* skip = Piece("Skip", root, {0, -650}, {380, 150});
    Art(skip, "Sprites/UI/Buttons/Orange", true, true);
    Words(skip, "Label", {0, 4}, {360, 140}, "Skip", 60, kCream, true);
    // The button hangs under this component's own object and is destroyed along with it, which is
    // why it can capture this.
    skip->AddComponent<engine::Button>()->onClick.AddListener(std::function<void()>([this] { End(false); }));
    root_ = root;
    // Fills in the count and the bar now, since the countdown text was created empty.
    Refresh();
}

void PlaceholderVideo::Update() {
    if (!playing_) return;
    left_ -= engine::Time::unscaledDeltaTime();
    if (left_ <= 0)
        End(true);
    else
        Refresh();
}

void PlaceholderVideo::Refresh() {
    // Rounds up, so 4.2 seconds left reads 5. Update calls End at zero, so a running countdown
    // reads 1 at the lowest.
    if (countdown_) countdown_->text(std::to_string(static_cast<int>(std::ceil(left_))));
    if (fill_) {
        const float done = std::clamp(1 - left_ / seconds_, 0.0f, 1.0f);
        fill_->rectTransform().sizeDelta({kBarWidth * done, 40});
        // The shift left keeps the bar's left edge in place as it grows about its centre. With 2
        // of 5 seconds left, done is 0.6, the width 420 and the centre at -140, so the fill runs
        // from -350 to 70.
        fill_->rectTransform().anchoredPosition({-kBarWidth * (1 - done) / 2, 0});
    }
}

void PlaceholderVideo::End(bool watched) {
    if (!playing_) return;
    // Cleared before the callback runs, so the callback can start another video, and a second End
    // for the same video does nothing.
    playing_ = false;
    if (root_) engine::Destroy(root_.Get());
    // Moved to a local first: a callback that calls Play sets finished_ again, and clearing it
    // afterwards would lose the new one. The explicit null is needed because a moved-from
    // std::function has no specified content.
    Finished finished = std::move(finished_);
    finished_ = nullptr;
    if (finished) finished(watched);
}

}  // namespace desktop
