#pragma once
// The challenge scene's controller: picks the level when the scene starts, builds the tray of pieces
// and the board of cells with its outline, and turns what the pieces report (a drag over the board,
// a drop, a pick-up, the reset button, the hint) into calls on its ChallengeRound, then brings the
// cells and pieces on screen in line with the round. Every rule lives in the round; this class only
// moves objects.
//
// A level file that is missing or broken is logged with what is wrong and the player goes back to
// "Main": there is no puzzle to play. Once the last piece lies down, input stops and DoneLevel runs
// 0.2 s later; the round makes sure it pays and counts once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/Wood.h"
#include "challenge/ChallengeRound.h"
#include "challenge/PlayColumn.h"
#include "challenge/Widget.h"
#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

class WidgetShadow;

namespace Level {

class ChallengeGuideCtrl;

class LevelController : public MonoSingleton<LevelController> {
  public:
    // A level to open instead of the day's, once (the command line's `--challenge N`, for tests and
    // screenshots); the stored progress is left as it is. Level 0 is played as the guide.
    static inline std::optional<int32_t> levelToOpen;
    // The theme whose wood the pieces wear (Space: its warm red reads well on the light cells).
    static constexpr int32_t kPieceTheme = 4;

    float halfMarginWidth = 5;
    // The free column the figure and the tray share, in the coordinates of their parent; when set,
    // each level stacks them there by their sizes (PlayColumn.h), else they stay where the scene put
    // them.
    std::optional<PlayColumn> playColumn;
    engine::Ref<engine::GameObject> woodParentTransform;    // the board container
    engine::Ref<engine::GameObject> widgetParentTransform;  // the tray container
    const engine::Template* emptyWoodPre = nullptr;
    const engine::Template* blockWoodPre = nullptr;
    const engine::Template* outWoodPre = nullptr;
    engine::Ref<ChallengeGuideCtrl> challengeGuideCtrl;

    std::vector<engine::Ref<::Wood>> allWood;  // every cell built, in building order
    // Every piece in level-file order; the index is the piece's handle in the round.
    std::vector<engine::Ref<Scene::Widget>> widgets;
    int32_t levelId = 0;
    std::optional<size_t> lastWood;  // allWood index under the piece at the last preview

    // Reads "Levels/level_<id>" and builds tray and board. False (logged) when the file is not a
    // playable level; nothing is built then.
    bool InitLevel(int32_t levelId);

    bool FindWood(int32_t row, int32_t column) const;
    bool CombineWidget(Scene::Widget& widget, engine::Vec2 position);
    bool CombineWidgetShadow(Scene::Widget& widget, engine::Vec2 position, WidgetShadow* widgetShadow);
    // The piece was picked up: if it lay on the board its cells are free again.
    void RemoveWidget(Scene::Widget& widget);
    // The reset button: every piece it lists goes back to the tray.
    void ResetPieces();
    void Hint();
    void DoneLevel();

    // The pieces not on the board, in allWidget order, and those hinted so far.
    std::vector<Scene::Widget*> allWidget() const;
    std::vector<Scene::Widget*> allHintWidget() const;
    bool isGuideState() const { return round_ && round_->isGuideState(); }
    bool AcceptsInput() const { return round_ && round_->AcceptsInput(); }
    const ChallengeRound* round() const { return round_.get(); }
    // Where each piece (level-file order) is drawn when it waits in the tray, in the coordinates of
    // the tray's parent; an empty box for a piece that could not be built.
    std::vector<engine::Rect> TrayRects() const;
    // The board container's place in the coordinates of its parent, where drop points are measured.
    engine::Vec2 BoardPosition() const;
    // The figure's box (every cell of the level's grid), in the same coordinates.
    engine::Rect FigureRect() const;
    // Each piece's drop point (level-file order), in the same coordinates: where it waits, where it
    // lies, or, while it is held, the point that decides the cell it would land on.
    std::vector<engine::Vec2> AnchorPositions() const;

  protected:
    void Awake() override;
    void Start() override;

  private:
    void BuildWood(const BoardWood& wood);
    void StackBoardAndTray();
    void OutlineHintCopy(Scene::Widget& copy);
    void SetMarginNew(::Wood& wood, bool isHorizontal, bool isTop, bool isRight, bool isNormal);
    void SyncWoods();
    void ShowHintCopy(const Scene::Widget& piece, const BoardWood& wood);

    std::unique_ptr<ChallengeRound> round_;
};

}  // namespace Level
