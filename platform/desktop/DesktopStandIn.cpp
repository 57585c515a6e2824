/*
 * Keeps two lists of work, each entry stamped with a due time on the unscaled clock, and empties
 * what is due once a frame. PostLater entries leave as engine messages, while RunLater entries are
 * called directly from Update. The same Update counts the notice down and fades it out. The notice
 * is built by the first ShowNotice and then reused.
 */
#include "platform/desktop/DesktopStandIn.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Messages.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace desktop {

using engine::GameObject;

// Looks the object up by name on each call instead of keeping a pointer, so a new one is made when
// the old one has gone with its world.
DesktopStandIn& DesktopStandIn::Get() {
    if (GameObject* existing = GameObject::FindInScenes(kObjectName))
        if (auto* standIn = existing->GetComponent<DesktopStandIn>()) return *standIn;
    GameObject* object = GameObject::Create(kObjectName);
    // Without this a scene change would destroy the object, and the answers still waiting with it.
    engine::DontDestroyOnLoad(object);
    return *object->AddComponent<DesktopStandIn>();
}

void DesktopStandIn::PostLater(float realSeconds, std::string object, std::string method,
                               std::string argument) {
    // A negative delay counts as zero, which still waits for an Update. Asked at 12.0 with a delay
    // of 1.0, the entry is due at 13.0 and leaves in the first Update whose clock has reached
    // that.
    waiting_.push_back({engine::Time::unscaledTime() + std::max(0.0f, realSeconds), std::move(object),
                        std::move(method), std::move(argument)});
}

void DesktopStandIn::RunLater(float realSeconds, std::function<void()> action) {
    actions_.push_back({engine::Time::unscaledTime() + std::max(0.0f, realSeconds), std::move(action)});
}

void DesktopStandIn::Update() {
    // Due answers leave in the order they were asked for; Post queues them for the next frame.
    const float now = engine::Time::unscaledTime();
    std::vector<Waiting> due;
    // Entries still waiting move to the front and due ones to the back, both keeping their order.
    // At time 6, due times 5, 9, 3 become 9 | 5, 3, so the one due at 5 is posted before the one
    // due at 3.
    auto split = std::stable_partition(waiting_.begin(), waiting_.end(),
                                       [now](const Waiting& w) { return w.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(waiting_.end()));
    waiting_.erase(split, waiting_.end());
    for (Waiting& w : due)
        engine::Messages::Post(std::move(w.object), std::move(w.method), std::move(w.argument));
    // Actions may ask for more actions; those wait for a later frame.
    std::vector<Action> ready;
    auto later = std::stable_partition(actions_.begin(), actions_.end(),
                                       [now](const Action& a) { return a.due > now; });
    ready.assign(std::make_move_iterator(later), std::make_move_iterator(actions_.end()));
    // Ready actions leave the list before the first one runs. An action that calls RunLater grows
    // actions_, which could invalidate a loop over it.
    actions_.erase(later, actions_.end());
    for (Action& a : ready)
        a.run();

    // The count starts at 2.9 seconds, and the clamp holds alpha at 1 until 0.4 are left. With 0.2
    // left, alpha is 0.5.
    if (noticeLeft_ > 0 && notice_) {
        noticeLeft_ -= engine::Time::unscaledDeltaTime();
        if (noticeGroup_)
            noticeGroup_->alpha(std::min(1.0f, std::max(0.0f, noticeLeft_ / kNoticeFadeSeconds)));
        if (noticeLeft_ <= 0) notice_->SetActive(false);
    }
}

// A cream tablet with walnut text near the bottom of the screen, above every dialog, taking no
// touches: the phone's toast in the game's own wood.
void DesktopStandIn::BuildNotice() {
    GameObject* root = GameObject::Create("Notice", gameObject());
    root->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    // Higher than the ad video's 900, so a notice shows over a playing ad too.
    root->AddComponent<engine::Canvas>()->sortingOrder(1000);
    noticeGroup_ = root->AddComponent<engine::CanvasGroup>();
    noticeGroup_->blocksRaycasts(false);
    GameObject* panel = GameObject::Create("Panel", root);
    panel->rectTransform().anchoredPosition({0, -640});
    panel->rectTransform().sizeDelta({940, 170});
    auto* image = panel->AddComponent<engine::Image>();
    image->sprite(engine::Resources::LoadSprite("Sprites/Dialog/Panel"));
    image->type(engine::Image::Type::Sliced);
    image->raycastTarget(false);
    GameObject* label = GameObject::Create("NoticeText", panel);
    label->rectTransform().sizeDelta({880, 150});
    noticeText_ = label->AddComponent<engine::Text>();
    noticeText_->fontSize(48);
    noticeText_->color(engine::Color::Rgb(0x5a3216));
    notice_ = root;
}

void DesktopStandIn::ShowNotice(const std::string& text) {
    if (!notice_) BuildNotice();
    noticeText_->text(text);
    noticeGroup_->alpha(1);
    notice_->SetActive(true);
    // Notices don't queue: a new one replaces the text on screen and starts the full time again.
    noticeLeft_ = kNoticeSeconds + kNoticeFadeSeconds;
}

std::string DesktopStandIn::NoticeText() const {
    // A hidden notice keeps its last text, so the active check is what makes this empty after the
    // fade.
    return notice_ && notice_->activeSelf() && noticeText_ ? noticeText_->text() : std::string();
}

}  // namespace desktop
