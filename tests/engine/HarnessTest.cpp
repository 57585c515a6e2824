/*
 * Drives a small interface through the harness the way a player would, by taps, drags and frame
 * steps, and reads back what is shown and played. The fixture builds a canvas holding a button
 * inside a panel and a score text, and the tests address these by path, by bare name or by
 * reference. Input goes in as layout positions, which the harness turns into pointer events for
 * the world it steps.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "tests/engine/UiScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

// Follows the finger the way the game's pieces do: the pointer in the parent's space plus the
// offset taken at the press.
class Draggable : public Behaviour, public IPointerDownHandler, public IDragHandler {
  public:
    void OnPointerDown(PointerEventData& e) override {
        // Pressing at (-180, -290) on a piece at (-200, -300) stores the offset (-20, -10), so the
        // piece does not jump to centre itself under the finger.
        Vec2 p;
        if (ParentPoint(e, p)) offset_ = rectTransform().localPosition() - p;
    }
    void OnDrag(PointerEventData& e) override {
        Vec2 p;
        if (ParentPoint(e, p)) rectTransform().localPosition(p + offset_);
    }

  private:
    // Uses the parent's space because localPosition is measured in it. When this returns false the
    // callers leave the offset or position as it was. The object must have a parent.
    bool ParentPoint(const PointerEventData& e, Vec2& p) const {
        return rectTransform().parent()->ScreenPointToLocalPoint(e.position, p);
    }
    Vec2 offset_;
};

GameObject* MakeLabelledButton(GameObject* parent, const std::string& name, Vec2 at,
                               const std::string& label) {
    GameObject* object = MakeImage(name, parent, at, {300, 120});
    object->AddComponent<Button>();
    GameObject* text = GameObject::Create("Label", object);
    text->AddComponent<Text>()->text(label);
    return object;
}

class HarnessTest : public ::testing::Test {
  protected:
    // The member h is constructed before this body runs, so the harness already exists when the
    // scene objects are made.
    HarnessTest() {
        canvas = MakeCanvas();
        GameObject* panel = GameObject::Create("Panel", canvas);
        // The panel's (0, 400) plus the button's (200, 0) inside it gives the (200, 400) that
        // PositionOf is expected to report.
        panel->rectTransform().anchoredPosition({0, 400});
        ok = MakeLabelledButton(panel, "OkButton", {200, 0}, "OK");
        GameObject* score = GameObject::Create("Score", canvas);
        score->AddComponent<Text>()->text("0");
    }
    Harness h;
    GameObject* canvas;
    GameObject* ok;
};

TEST_F(HarnessTest, TapsAButtonByPathAndReadsWhatIsShown) {
    // Registered before any tap, because the click handler loads the clip by this path.
    Resources::RegisterAudioClip({"Sounds/Effect/button", "button", {}, 0.2f});
    AudioSource* audio = canvas->AddComponent<AudioSource>();
    int clicks = 0;
    ok->GetComponent<Button>()->onClick.AddListener([&] {
        ++clicks;
        Harness::Find("Score")->GetComponent<Text>()->text(std::to_string(clicks * 10));
        audio->PlayOneShot(Resources::LoadAudioClip("Sounds/Effect/button"));
    });

    EXPECT_EQ(Harness::PathOf(*ok), "Canvas/Panel/OkButton");
    EXPECT_EQ(*Harness::PositionOf("Canvas/Panel/OkButton"), (Vec2{200, 400}));
    // The full path and the bare name must reach the same button, which makes two clicks, a score
    // of 20 and two cues.
    EXPECT_TRUE(h.Tap("Canvas/Panel/OkButton"));
    EXPECT_TRUE(h.Tap("OkButton"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(h.PlayedCues(), (std::vector<std::string>{"button", "button"}));
    h.ClearCues();
    EXPECT_TRUE(h.PlayedCues().empty());

    const auto texts = h.VisibleTexts();
    // Compares the whole map, so an unexpected extra text fails as well as a missing one.
    EXPECT_EQ(texts, (std::map<std::string, std::string>{{"Canvas/Panel/OkButton/Label", "OK"},
                                                         {"Canvas/Score", "20"}}));
    EXPECT_EQ(Harness::TextOf("OkButton"), "OK");  // a button's label, from under it
    EXPECT_EQ(Harness::TextOf("Canvas/Score"), "20");
}

TEST_F(HarnessTest, HiddenTextsAreNotVisibleAndMissingObjectsAreReported) {
    // Deactivating the button also hides its child label, though the label itself is never
    // switched off.
    ok->SetActive(false);
    EXPECT_EQ(h.VisibleTexts().count("Canvas/Panel/OkButton/Label"), 0u);
    EXPECT_FALSE(h.Tap("OkButton"));  // inactive objects cannot be found, so not tapped
    EXPECT_FALSE(Harness::PositionOf("Nowhere").has_value());
    EXPECT_FALSE(Harness::TextOf("Nowhere").has_value());
}

TEST_F(HarnessTest, DragsAnObjectWithADragHandler) {
    GameObject* piece = MakeImage("Piece", canvas, {-200, -300});
    piece->AddComponent<Draggable>();
    h.Drag({-180, -290}, {120, 310}, 0.5f);  // grabbed 20 right of and 10 above the centre
    // The release at (120, 310) plus the offset (-20, -10) puts the centre at (100, 300).
    const Vec2 at = Harness::PositionOf(*piece);
    EXPECT_NEAR(at.x, 100, 0.01f);
    EXPECT_NEAR(at.y, 300, 0.01f);
    EXPECT_FALSE(h.world().events().IsPointerDown(0));
}

TEST_F(HarnessTest, LayoutPositionsWorkInALetterboxedWindow) {
    // At 540 wide, a 1080 by 1920 layout fills 960 of the 1200 rows, so the tap has to allow for
    // the 240 left over to hit the button.
    Screen::Resize(540, 1200);
    int clicks = 0;
    ok->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    h.Tap(*ok);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HarnessTest, StepsFramesAndSeconds) {
    const int before = Time::frameCount();
    h.StepFrames(3);
    EXPECT_EQ(Time::frameCount(), before + 3);
    h.StepSeconds(1);
    // The 3 single frames plus 60 for the one second make 63.
    EXPECT_EQ(Time::frameCount(), before + 63);
    h.Back();
    EXPECT_TRUE(h.world().events().BackPressedThisFrame());
}

}  // namespace
