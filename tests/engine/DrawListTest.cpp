/*
 * Turns small object trees into draw lists and checks the commands that come out: their order,
 * what is left out, and the colour, opacity and place each one carries. It also checks which
 * neighbouring commands are grouped into composed parts. The fixture supplies a world and one
 * canvas; a test adds objects, builds a list and reads either the names in drawing order or a
 * single command. A list shows the world as it was when built, so a change is seen only after
 * another build. The hiding and composing rules run as tables of cases.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/ComposedLayer.h"
#include "engine/DrawList.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "tests/engine/UiScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

class DrawListTest : public ::testing::Test {
  protected:
    DrawListTest() : canvas(MakeCanvas()) {}

    // Builds a list of its own and leaves the fixture's alone. An object with several commands is
    // named once for each.
    std::vector<std::string> DrawnNames() {
        DrawList list;
        list.Build(world);
        std::vector<std::string> names;
        for (const DrawCommand& c : list.commands())
            names.push_back(c.object->name());
        return names;
    }
    // The pointer leads into the fixture's list, which the next call builds again, so finish with
    // one command before asking for another. Null means that nothing of that name is drawn.
    const DrawCommand* CommandOf(const std::string& name) {
        list.Build(world);
        for (const DrawCommand& c : list.commands())
            if (c.object->name() == name) return &c;
        return nullptr;
    }

    // Declared before the canvas because members are made in this order: the world is there by the
    // time MakeCanvas creates its object.
    World world;
    DrawList list;
    GameObject* canvas;
};

TEST_F(DrawListTest, LayersBySortOrderThenTreeOrder) {
    GameObject* a = MakeImage("A", canvas, {0, 0});
    MakeImage("A1", a, {0, 0});
    GameObject* dialog = MakeCanvas("Dialog", 10, canvas);
    MakeImage("D", dialog, {0, 0});
    // A nested canvas's order is compared with every other canvas's, not just within its parent: 5
    // is below the dialog's 10, so N is drawn before D although it lies inside the dialog.
    GameObject* nested = MakeCanvas("Nested", 5, dialog);
    MakeImage("N", nested, {0, 0});
    MakeImage("D2", dialog, {0, 0});  // after the nested canvas in the tree, still in the dialog's layer
    MakeImage("B", canvas, {0, 0});
    GameObject* back = MakeCanvas("Back", -2);
    MakeImage("Far", back, {0, 0});
    MakeImage("Loose", nullptr, {0, 0});      // under no canvas at all
    GameObject* tie = MakeCanvas("Tie", 10);  // same order as Dialog, later in the tree
    MakeImage("T", tie, {0, 0});
    // Loose was created after the main canvas and after Back, yet it is drawn between them: above
    // the layer at -2 and below A.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Far", "Loose", "A", "A1", "B", "N", "D", "D2", "T"}));
}

TEST_F(DrawListTest, SortOrderChangesTakeEffectAtTheNextBuild) {
    GameObject* first = MakeCanvas("First", 0, canvas);
    MakeImage("F", first, {0, 0});
    GameObject* second = MakeCanvas("Second", 0, canvas);
    MakeImage("S", second, {0, 0});
    // With equal orders the tree decides. Raising First to 1 then puts it over Second without
    // moving it in the tree.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"F", "S"}));
    first->GetComponent<Canvas>()->sortingOrder(1);
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"S", "F"}));
}

TEST_F(DrawListTest, OpacityMultipliesDownThroughGroupsAndTheColour) {
    GameObject* outer = MakeImage("Outer", canvas, {0, 0});
    outer->AddComponent<CanvasGroup>()->alpha(0.5f);
    GameObject* inner = GameObject::Create("Inner", outer);
    inner->AddComponent<CanvasGroup>()->alpha(0.5f);
    GameObject* leaf = MakeImage("Leaf", inner, {0, 0});
    leaf->GetComponent<Image>()->color({1, 0.5f, 0.25f, 0.8f});
    leaf->GetComponent<Image>()->stateTint({0.5f, 1, 1, 1});

    const DrawCommand* outerCmd = CommandOf("Outer");
    ASSERT_NE(outerCmd, nullptr);
    EXPECT_FLOAT_EQ(outerCmd->color.a, 0.5f);  // a group applies to its own object's graphic too
    const DrawCommand* leafCmd = CommandOf("Leaf");
    ASSERT_NE(leafCmd, nullptr);
    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2. The state tint
    // multiplies each channel: red 1 * 0.5, green 0.5 * 1.
    EXPECT_FLOAT_EQ(leafCmd->color.a, 0.2f);
    EXPECT_FLOAT_EQ(leafCmd->color.r, 0.5f);
    EXPECT_FLOAT_EQ(leafCmd->color.g, 0.5f);

    inner->GetComponent<CanvasGroup>()->enabled(false);  // a disabled group changes nothing
    // Without the inner group 0.5 * 0.8 = 0.4 is left. The command is looked up again because the
    // one held above belongs to the earlier build.
    EXPECT_FLOAT_EQ(CommandOf("Leaf")->color.a, 0.4f);
}

TEST_F(DrawListTest, TextCommandsCarryTheirTextAndOutlineOpacity) {
    GameObject* label = GameObject::Create("Label", canvas);
    label->AddComponent<CanvasGroup>()->alpha(0.5f);
    Text* text = label->AddComponent<Text>();
    text->text("Score 120");
    text->fontSize(64);
    text->outlineColor({0, 0, 0, 1});
    const DrawCommand* cmd = CommandOf("Label");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->kind, DrawCommand::Kind::Text);
    EXPECT_EQ(cmd->text, "Score 120");
    EXPECT_FLOAT_EQ(cmd->fontSize, 64);
    // The outline's own alpha is 1, so the half comes from the group: an outline fades along with
    // its text.
    EXPECT_FLOAT_EQ(cmd->outlineColor.a, 0.5f);
}

TEST_F(DrawListTest, CommandsPlaceTheRectangleInLayoutSpace) {
    GameObject* holder = GameObject::Create("Holder", canvas);
    holder->rectTransform().anchoredPosition({100, 0});
    holder->rectTransform().localRotation(90);
    GameObject* img = MakeImage("Img", holder, {50, 0}, {40, 20});
    const DrawCommand* cmd = CommandOf("Img");
    ASSERT_NE(cmd, nullptr);
    // The quarter turn takes the image's offset from (50, 0) to (0, 50), and the holder's (100, 0)
    // is added: (100, 50). The sine and cosine of the turn are not exact, hence the tolerance.
    const Vec2 centre = cmd->world.Apply(cmd->rect.center());
    EXPECT_NEAR(centre.x, 100, 1e-3f);
    EXPECT_NEAR(centre.y, 50, 1e-3f);
    // The rectangle stays in the object's own space, so the turn does not swap its sides to 20 by
    // 40; the turn is in the world transform.
    EXPECT_EQ(cmd->rect.size(), (Vec2{40, 20}));
    EXPECT_EQ(cmd->graphic, img->GetComponent<Image>());
}

struct SkipCase {
    const char* what;
    // Gets both objects, since some cases hide the child itself and others something above it. It
    // is a plain function pointer, so the lambdas given for it cannot capture.
    void (*hide)(GameObject* panel, GameObject* child);
};

class Skipping : public DrawListTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(Skipping, HiddenThingsAreNotDrawn) {
    GameObject* panel = MakeImage("Panel", canvas, {0, 0});
    GameObject* child = MakeImage("Child", panel, {0, 0});
    MakeImage("Sibling", canvas, {0, 0});
    GetParam().hide(panel, child);
    const std::vector<std::string> drawn = DrawnNames();
    // The panel is not checked, because it stays visible in the cases that hide only the child.
    // The sibling shows that hiding reaches no further than the panel's subtree and that the list
    // is not simply empty.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Child"), 0) << GetParam().what;
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Sibling"), 1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Skipping,
    ::testing::Values(SkipCase{"inactive parent", [](GameObject* p, GameObject*) { p->SetActive(false); }},
                      SkipCase{"inactive object", [](GameObject*, GameObject* c) { c->SetActive(false); }},
                      SkipCase{"disabled graphic",
                               [](GameObject*, GameObject* c) { c->GetComponent<Image>()->enabled(false); }},
                      SkipCase{"transparent colour",
                               [](GameObject*, GameObject* c) { c->GetComponent<Image>()->alpha(0); }},
                      SkipCase{"group at zero above",
                               [](GameObject* p, GameObject*) { p->AddComponent<CanvasGroup>()->alpha(0); }},
                      SkipCase{"disabled canvas above", [](GameObject* p, GameObject*) {
                                   // The canvas switched off is a new one on the panel, not the
                                   // root canvas, so the sibling outside it is still drawn.
                                   p->AddComponent<Canvas>()->enabled(false);
                               }}));

TEST_F(DrawListTest, AnEmptyTextDrawsNothing) {
    GameObject::Create("Blank", canvas)->AddComponent<Text>();
    // The list can be wholly empty because the canvas itself gives no command.
    EXPECT_TRUE(DrawnNames().empty());
}

TEST_F(DrawListTest, ParticlesComeAfterTheirObjectsGraphicAndBeforeItsChildren) {
    GameObject* effect = MakeImage("Effect", canvas, {0, 0});
    ParticleSettings s;
    s.burstCount = 3;
    effect->AddComponent<ParticleSystem>(s);
    MakeImage("Child", effect, {0, 0});
    world.Step(World::kFrameSeconds);
    // One command for the image and one for each of the three particles, all carrying the same
    // object's name, so Effect comes four times before the child.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Effect", "Effect", "Effect", "Effect", "Child"}));
    // DrawnNames filled a list of its own, so the fixture's list has to be built before its
    // commands are read.
    list.Build(world);
    EXPECT_NE(list.commands()[0].graphic, nullptr);
    EXPECT_EQ(list.commands()[1].graphic, nullptr);  // a particle
}

// The composed parts as the names of their commands, in drawing order.
struct RunCase {
    std::string name;
    std::function<void(GameObject* canvas)> build;
    // One inner list for each composed part; an empty outer list means that nothing is composed.
    std::vector<std::vector<std::string>> runs;
};

// Each case gets a new world and canvas from the fixture, so the cases can use the same names
// again.
class ComposedRunTest : public DrawListTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ComposedRunTest, MarkedSubtreesNextToEachOtherMakeOnePart) {
    GetParam().build(canvas);
    list.Build(world);
    std::vector<std::vector<std::string>> runs;
    for (const ComposedRun& run : list.composedRuns()) {
        runs.emplace_back();
        // A run is a first index and a count into the commands of the same build, so the two must
        // be read together, before the list is built again.
        for (size_t i = run.first; i < run.first + run.count; ++i)
            runs.back().push_back(list.commands()[i].object->name());
    }
    EXPECT_EQ(runs, GetParam().runs);
}

// Returns the object so that a case can hang children under it or switch its mark off.
GameObject* Marked(const std::string& name, GameObject* parent) {
    GameObject* o = MakeImage(name, parent, {0, 0});
    o->AddComponent<ComposedLayer>();
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposedRunTest,
    ::testing::Values(RunCase{"a panel with its children, then cells under another object",
                              [](GameObject* c) {
                                  MakeImage("Backdrop", c, {0, 0});
                                  // Grain has no mark of its own: it belongs to the part because
                                  // the mark on Panel covers everything below it.
                                  MakeImage("Grain", Marked("Panel", c), {0, 0});
                                  GameObject* board = GameObject::Create("Board", c);  // draws nothing itself
                                  Marked("Cell1", board);
                                  Marked("Cell2", board);
                                  // Unmarked and drawn after the cells, so it stays out of the
                                  // part, as the backdrop does before it.
                                  MakeImage("Block", board, {0, 0});
                              },
                              {{"Panel", "Grain", "Cell1", "Cell2"}}},
                      RunCase{"a graphic drawn between them parts them",
                              [](GameObject* c) {
                                  Marked("A", c);
                                  // Its command falls between those of A and B, and a part is an
                                  // unbroken stretch of the list, so there are two.
                                  MakeImage("Between", c, {0, 0});
                                  Marked("B", c);
                              },
                              {{"A"}, {"B"}}},
                      RunCase{"a graphic drawing nothing does not",
                              [](GameObject* c) {
                                  Marked("A", c);
                                  // At alpha 0 the image gives no command, so A and B still lie
                                  // side by side in the list.
                                  MakeImage("Clear", c, {0, 0})->GetComponent<Image>()->alpha(0);
                                  Marked("B", c);
                              },
                              {{"A", "B"}}},
                      RunCase{"a switched-off mark composes nothing",
                              [](GameObject* c) {
                                  Marked("A", c)->GetComponent<ComposedLayer>()->enabled(false);
                              },
                              {}},
                      RunCase{"a higher layer drawn later is not part of it",
                              [](GameObject* c) {
                                  Marked("A", c);
                                  // The tree has OnTop right after A, but its layer puts it last:
                                  // the list reads A, B, OnTop. The unmarked B lies between the
                                  // two marked images, so they cannot share a part.
                                  Marked("OnTop", MakeCanvas("Dialog", 5, c));
                                  MakeImage("B", c, {0, 0});
                              },
                              {{"A"}, {"OnTop"}}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so spaces and
        // commas become underscores. Two cases whose names differ only in such characters would
        // clash. The cast is needed because isalnum is undefined for negative char values.
        std::string name;
        for (char ch : info.param.name)
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

}  // namespace
