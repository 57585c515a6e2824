/*
 * Runs one challenge puzzle on screen: it turns a level record into a ChallengeRound, builds the
 * cells and tray pieces from it and keeps them in step with it. The round decides about drops,
 * lifts, resets, hints and the finish; the methods here hand it a piece index or a position, then
 * copy the cell types back and move what the player sees. The lists widgets and allWood run
 * parallel to the round's pieces and cells, with null where an object could not be built, so an
 * index from the round fits both. InitLevel must succeed first, since play needs the round.
 */
#include "challenge/LevelController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/BurloBlock.h"
#include "board/BurloWidgetCreateCtrl.h"
#include "board/WidgetShadow.h"
#include "challenge/BoardOutline.h"
#include "challenge/ChallengeGuideCtrl.h"
#include "challenge/ChallengeSceneUICtrl.h"
#include "challenge/CompletedChallengeDialog.h"
#include "challenge/DailyChallenge.h"
#include "challenge/LevelFile.h"
#include "challenge/LevelSequence.h"
#include "challenge/TrayLayout.h"
#include "challenge/Widget.h"
#include "challenge/WidgetArrange.h"
#include "challenge/WinDialog.h"
#include "challenge/WinGuideDialog.h"
#include "engine/Log.h"
#include "engine/Routines.h"
#include "engine/Wiring.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace Level {

namespace {
// The finish is counted 0.2 seconds after the last drop and the dialog follows 0.8 seconds later,
// about one second in all.
constexpr float kDoneLevelDelay = 0.2f;
constexpr float kFinishedShapeBeat = 0.8f;  // the solved figure alone on screen before the dialog
constexpr float kPreviewFadeSeconds = 0.05f;
constexpr float kHintTurnDegrees = 45;
constexpr engine::Vec2 kHintStartShift{-100, 100};
}  // namespace

// Added here so that it exists when Start opens the guide level, whose first Hint already reports
// to it.
void LevelController::Awake() {
    challengeGuideCtrl = gameObject()->AddComponent<ChallengeGuideCtrl>();
}

void LevelController::Start() {
    int32_t id = 0;
    if (levelToOpen) {
        // The exchange empties the request as it is read, so it serves one start only. This path
        // skips OpenScene and so leaves the stored daily ids as they are.
        id = *std::exchange(levelToOpen, std::nullopt);
    } else {
        id = DailyChallenge::OpenScene().levelId;
    }
    if (!InitLevel(id)) LoadSceneUtil::LoadScene(SceneNames::Main);
}

std::vector<engine::Rect> LevelController::TrayRects() const {
    const engine::Vec2 tray =
        widgetParentTransform ? widgetParentTransform->rectTransform().localPosition() : engine::Vec2{};
    const float cell = static_cast<float>(BurloWidgetCreateCtrl::Instance().startBoxWidth);
    std::vector<engine::Rect> rects;
    // A missing piece still gets an empty rect, which keeps entry i belonging to piece i.
    for (const auto& widget : widgets)
        rects.push_back(widget ? TrayPieceRect(widget->id, tray + widget->oldPosition, cell)
                               : engine::Rect{});
    return rects;
}

engine::Vec2 LevelController::BoardPosition() const {
    return woodParentTransform ? woodParentTransform->rectTransform().localPosition() : engine::Vec2{};
}

engine::Rect LevelController::FigureRect() const {
    if (!round_) return {};
    const ChallengeBoard& board = round_->board();
    const engine::Vec2 half =
        engine::Vec2{static_cast<float>(board.width()), static_cast<float>(board.height())} *
        (ChallengeBoard::kWoodWidth / 2);
    return {BoardPosition() - half, BoardPosition() + half};
}

// Takes each anchor from the space of the piece's own parent out to the world and back into the
// space of the board's parent, so pieces under different parents can be compared. Where a link is
// missing or the conversion fails, a zero vector holds the place.
std::vector<engine::Vec2> LevelController::AnchorPositions() const {
    const engine::GameObject* container = woodParentTransform ? woodParentTransform->parent() : nullptr;
    std::vector<engine::Vec2> anchors;
    for (const auto& widget : widgets) {
        engine::Vec2 local;
        const engine::RectTransform* parent = widget ? widget->rectTransform().parent() : nullptr;
        if (widget && parent && container &&
            container->rectTransform().InverseTransformPoint(parent->TransformPoint(widget->AnchorPosition()),
                                                             local))
            anchors.push_back(local);
        else
            anchors.push_back({});
    }
    return anchors;
}

// Sets only the y of board and tray; x stays as the scene gave it. It needs the round for the
// figure's height and the piece ids, and uses both containers unchecked, so InitLevel calls it
// after testing them and creating the round. Without a playColumn the scene's own places stand.
void LevelController::StackBoardAndTray() {
    if (!playColumn || !round_) return;
    std::vector<int32_t> ids;
    for (const RoundPiece& piece : round_->pieces())
        ids.push_back(piece.id);
    const float trayWidth = widgetParentTransform->rectTransform().size().x;
    const float trayCell = static_cast<float>(BurloWidgetCreateCtrl::Instance().startBoxWidth);
    const ColumnPlaces places = PlaceFigureAndTray(
        *playColumn, static_cast<float>(round_->board().height()) * ChallengeBoard::kWoodWidth,
        TrayVerticalSpan(trayWidth, trayCell, ids));
    engine::RectTransform& board = woodParentTransform->rectTransform();
    engine::RectTransform& tray = widgetParentTransform->rectTransform();
    board.localPosition({board.localPosition().x, places.figureY});
    tray.localPosition({tray.localPosition().x, places.trayY});
}

// Everything that makes it return false is tested before levelId and the round are set, so a
// failed call changes neither of them. A single piece or cell that cannot be built is reported and
// skipped, and the level still opens.
bool LevelController::InitLevel(int32_t id) {
    const std::string path = LevelFile::ResourcePath(id);
    const engine::TextAsset* asset = engine::Resources::LoadText(path);
    // A missing asset is passed on as no text instead of being handled here, which leaves the
    // wording of the error to Read.
    LevelRead read =
        LevelFile::Read(path, asset ? std::optional<std::string_view>(asset->text) : std::nullopt);
    if (!read.level) {
        engine::Log::Error(read.error + "; back to " + std::string(SceneNames::Main));
        return false;
    }
    if (!woodParentTransform || !widgetParentTransform) {
        engine::Wiring::Mistake("LevelController: the scene gives no board or tray container",
                                "set them in content/ChallengeScene.cpp");
        return false;
    }
    levelId = id;
    // The guide level is only ever played as the guide.
    round_ = std::make_unique<ChallengeRound>(std::move(*read.level), id, id == kGuideLevelId);
    StackBoardAndTray();

    WidgetArrange* arrange = WidgetArrange::Instance();
    if (arrange) arrange->ClearWidgetList();
    for (size_t i = 0; i < round_->pieces().size(); ++i) {
        const RoundPiece& piece = round_->pieces()[i];
        WidgetBase* made = BurloWidgetCreateCtrl::Instance().CreateWidget(
            piece.id, widgetParentTransform.Get(), WidgetLocationType::Mid, true, false, false);
        auto* widget = dynamic_cast<Scene::Widget*>(made);
        if (!widget) {
            engine::Log::Error("Creat New Widget error " + round_->Describe(i));
            if (made) engine::Destroy(made->gameObject());
            // The null keeps later pieces at their own index; without it the round's piece numbers
            // would point at the wrong widgets.
            widgets.emplace_back(nullptr);
            continue;
        }
        widget->WearTheme(kPieceTheme);
        widget->SetWoodIndex(piece.solution.row, piece.solution.column);
        // The link back to the round: drops and lifts name the piece by this index, because two
        // pieces may share a catalogue id.
        widget->pieceIndex = i;
        widgets.emplace_back(widget);
        if (arrange) arrange->AddWidgetList(*widget);
    }
    // Called once the list is complete, and before the guide's Hint, which reads a piece's
    // position in the tray.
    if (arrange) arrange->Arrange();

    for (const BoardWood& wood : round_->board().allWood())
        BuildWood(wood);
    // Must come after the cells are built, because Hint looks up its target among them and orders
    // its copy by allWood.size().
    if (round_->isGuideState()) Hint();
    return true;
}

void LevelController::BuildWood(const BoardWood& wood) {
    const Cell cell = wood.cell;
    const engine::Template* tpl = wood.type == WoodType::Empty   ? emptyWoodPre
                                  : wood.type == WoodType::Block ? blockWoodPre
                                                                 : outWoodPre;
    engine::GameObject* object = engine::Instantiate(tpl, woodParentTransform.Get());
    auto* built = object ? object->GetComponent<::Wood>() : nullptr;
    if (!built) {
        engine::Wiring::Mistake("LevelController: the cell template has no Wood",
                                "add it in content/ChallengeTemplates.cpp");
        if (object) engine::Destroy(object);
        // Holds the cell's index, on which SyncWoods relies when it pairs the two lists.
        allWood.emplace_back(nullptr);
        return;
    }
    object->name(ChallengeBoard::WoodName(cell));
    // Only empty cells take their grain from the sprite table; fixed cells keep their template's look.
    if (wood.type == WoodType::Empty) {
        built->SetLocation(cell.row, cell.column);
    } else {
        built->rowNum = cell.row;
        built->columnNum = cell.column;
    }
    built->type = wood.type;
    built->woodWidth = ChallengeBoard::kWoodWidth;
    object->rectTransform().sizeDelta({ChallengeBoard::kWoodWidth, ChallengeBoard::kWoodWidth});
    object->rectTransform().localPosition(wood.position);
    allWood.emplace_back(built);
    // Runs after woodWidth is set, because SetMarginNew positions the edges by it. The edges
    // become children of the cell and so do not count among the board container's own children.
    for (const OutlinePiece& piece : OutlineOf(round_->board(), cell))
        SetMarginNew(*built, piece.isHorizontal, piece.isTop, piece.isRight, piece.isNormal);
}

void LevelController::SetMarginNew(::Wood& wood, bool isHorizontal, bool isTop, bool isRight, bool isNormal) {
    const OutlinePiece piece{isHorizontal, isTop, isRight, isNormal};
    engine::GameObject* object =
        engine::Instantiate(engine::Resources::LoadTemplate(piece.ResourcePath()), wood.gameObject());
    if (object) object->rectTransform().localPosition(piece.Position(wood.woodWidth, halfMarginWidth));
}

bool LevelController::FindWood(int32_t row, int32_t column) const {
    return round_ && round_->board().FindWood(row, column);
}

// Copies only the types, since positions do not change during play. Call it after the round has
// changed its cells; it expects a round to exist.
void LevelController::SyncWoods() {
    const auto& cells = round_->board().allWood();
    for (size_t i = 0; i < cells.size() && i < allWood.size(); ++i)
        if (allWood[i]) allWood[i]->type = cells[i].type;
}

// Returns true when the piece now lies on the board. A refused drop returns before anything on
// screen is touched, so the caller still has the piece where it was let go.
bool LevelController::CombineWidget(Scene::Widget& widget, engine::Vec2 position) {
    if (!round_) return false;
    const ChallengeRound::DropResult result = round_->Drop(widget.pieceIndex, position, BoardPosition());
    if (result == ChallengeRound::DropResult::Refused) return false;
    SyncWoods();
    const RoundPiece& piece = round_->pieces()[widget.pieceIndex];
    // Snaps the piece to the exact centre of its anchor cell, which the accepted drop has just
    // stored in the round.
    widget.SetPosition(*woodParentTransform, round_->board().allWood()[*piece.anchorWood].position);

    switch (result) {
        case ChallengeRound::DropResult::Placed:
            // In the guide, each placed piece leads straight to the hint for the next one.
            if (round_->isGuideState()) Hint();
            break;
        case ChallengeRound::DropResult::GuideCompleted:
            if (challengeGuideCtrl) challengeGuideCtrl->FinishAllGuide();
            WinGuideDialog::ShowDialog();
            break;
        case ChallengeRound::DropResult::LevelCompleted:
            engine::Routines::After(*this, kDoneLevelDelay, [this] { DoneLevel(); });
            break;
        case ChallengeRound::DropResult::Refused:
            break;
    }
    return true;
}

// Returns true only when the preview has just been shown at a new cell. False covers both a
// preview that was hidden and a call that changed nothing, so it does not mean that the piece
// cannot go there.
bool LevelController::CombineWidgetShadow(Scene::Widget& widget, engine::Vec2 position,
                                          WidgetShadow* widgetShadow) {
    if (!round_) return false;
    const std::optional<size_t> found = round_->board().FindShadowWood(position, BoardPosition());
    // Staying over the same cell ends here: if two calls in a row find cell 12, the second neither
    // tests the fit nor restarts the fade. Moving off the board counts as a change and hides the
    // preview.
    if (found == lastWood) return false;
    lastWood = found;
    std::vector<size_t> covered;
    if (found && round_->board().CanCombined(widget.id, *found, covered)) {
        if (widgetShadow) {
            widgetShadow->SetPosition(*woodParentTransform, round_->board().allWood()[*found].position);
            widgetShadow->ShowSelf(kPreviewFadeSeconds);
        }
        return true;
    }
    if (widgetShadow) widgetShadow->HideSelf(kPreviewFadeSeconds);
    return false;
}

void LevelController::RemoveWidget(Scene::Widget& widget) {
    if (round_ && round_->Lift(widget.pieceIndex)) SyncWoods();
}

void LevelController::ResetPieces() {
    if (!round_) return;
    // The round resets itself in the call that yields the list, before the loop sends the first
    // widget back; the cell types then follow in one go.
    for (size_t piece : round_->ResetPieces())
        if (piece < widgets.size() && widgets[piece]) widgets[piece]->ResetBtnAction();
    SyncWoods();
}

// The round picks the piece and may decline, in which case nothing changes on screen. A returned
// choice is expected to hold both a piece and a cell, as both are read without a test.
void LevelController::Hint() {
    if (!round_) return;
    const std::optional<HintChoice> choice = round_->Hint();
    if (!choice) return;
    Scene::Widget* piece = *choice->piece < widgets.size() ? widgets[*choice->piece].Get() : nullptr;
    const BoardWood& wood = round_->board().allWood()[*choice->wood];
    if (piece) {
        if (round_->isGuideState()) {
            // Unlocks just the hinted piece for dragging, so the guide leads the player through
            // the pieces in hint order.
            piece->guideLock = false;
            piece->SetLockDrag(false);
            if (challengeGuideCtrl)
                challengeGuideCtrl->FinishCurStage(widgetParentTransform->rectTransform().localPosition() +
                                                       piece->rectTransform().localPosition(),
                                                   BoardPosition() + wood.position);
        }
        ShowHintCopy(*piece, wood);
    }
    // Asked after the round has recorded this hint, so the button goes dead with the last piece
    // and not one press later. The screen may not exist yet when the guide's first hint runs.
    if (round_->AllTrayPiecesHinted())
        if (ChallengeSceneUICtrl* screen = ChallengeSceneUICtrl::Instance())
            screen->SetHintBtnInteractable(false);
}

void LevelController::ShowHintCopy(const Scene::Widget& piece, const BoardWood& wood) {
    WidgetBase* made = BurloWidgetCreateCtrl::Instance().CreateWidget(
        piece.id, woodParentTransform.Get(), WidgetLocationType::None, true, true, false);
    auto* copy = dynamic_cast<Scene::Widget*>(made);
    if (!copy) {
        if (made) engine::Destroy(made->gameObject());
        return;
    }
    copy->WearTheme(kPieceTheme);
    OutlineHintCopy(*copy);
    copy->guideLock = false;
    // Puts the copy directly behind the cells in child order, so it is drawn over them. With 25
    // cells it takes index 25, and a later copy pushes it to 26.
    copy->gameObject()->SetSiblingIndex(static_cast<int>(allWood.size()));
    engine::RectTransform& rect = copy->rectTransform();
    rect.localRotation(rect.localRotation() + kHintTurnDegrees);
    // Starts up and to the left, turned by 45 degrees: for a cell at (50, -50) the copy begins at
    // (-50, 50), and HintMove then brings it to the cell.
    rect.localPosition(wood.position + kHintStartShift);
    copy->HintMove(wood.position);
}

// Several see-through hints side by side blur into one patch; a light edge round each copy's own
// blocks keeps every hinted piece readable. The edges are children of the copy's moving part, so they
// go with the copy (never with the pooled blocks).
void LevelController::OutlineHintCopy(Scene::Widget& copy) {
    if (!copy.moveChildRectTransform) return;
    const engine::Template* edge = engine::Resources::LoadTemplate("WoodOutline/HintEdge");
    if (!edge) return;
    auto filled = [&copy](int32_t row, int32_t column) {
        return std::any_of(copy.blocks.begin(), copy.blocks.end(), [&](const auto& block) {
            return block && block->rowNum == row && block->columnNum == column;
        });
    };
    const float half = copy.boxWidth / 2;
    for (const auto& block : copy.blocks) {
        if (!block) continue;
        const struct { int32_t dr, dc; } sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& side : sides) {
            // A side shared with another block of the piece gets no line, so two blocks next to
            // each other receive six edges and not eight.
            if (filled(block->rowNum + side.dr, block->columnNum + side.dc)) continue;
            engine::GameObject* line = engine::Instantiate(edge, copy.moveChildRectTransform.Get());
            if (!line) continue;
            const bool horizontal = side.dr != 0;
            engine::RectTransform& rect = line->rectTransform();
            // Rows count downwards while y grows upwards, hence the minus: the step to the row
            // above, dr = -1, puts the line half a block higher.
            rect.localPosition(block->endPosition + engine::Vec2{static_cast<float>(side.dc) * half,
                                                                 -static_cast<float>(side.dr) * half});
            // Read before the size is overwritten, as the template's height sets the thickness.
            // The extra thickness in the length lets lines meet at the corners: a block of 60 with
            // thickness 4 gets a line of 64 by 4.
            const float thickness = rect.sizeDelta().y;
            rect.sizeDelta(horizontal ? engine::Vec2{copy.boxWidth + thickness, thickness}
                                      : engine::Vec2{thickness, copy.boxWidth + thickness});
        }
    }
}

void LevelController::DoneLevel() {
    if (!round_) return;
    const std::optional<DailyChallenge::Finish> finish = round_->DoneLevel();
    // No finish from the round means nothing was paid or counted, so no dialog may announce a win.
    if (!finish) return;
    // The finish is paid and counted at once; the dialog waits a beat, so the player sees the shape
    // they filled before it is covered.
    const bool dayComplete = finish->isDayComplete;
    // The flag is captured by value because the finish is a local that is gone when the dialog
    // opens.
    engine::Routines::After(*this, kFinishedShapeBeat, [dayComplete] {
        if (dayComplete)
            CompletedChallengeDialog::ShowDialog(DailyChallenge::kWinAward);
        else
            WinDialog::ShowDialog(DailyChallenge::kWinAward);
    });
}

// Keeps the round's order. A piece that could not be built appears as null, so callers must test
// the entries.
std::vector<Scene::Widget*> LevelController::allWidget() const {
    std::vector<Scene::Widget*> pieces;
    if (round_)
        for (size_t piece : round_->allWidget())
            if (piece < widgets.size()) pieces.push_back(widgets[piece].Get());
    return pieces;
}

// Lists hinted pieces in piece order, again with null for one that has no widget.
std::vector<Scene::Widget*> LevelController::allHintWidget() const {
    std::vector<Scene::Widget*> pieces;
    if (round_)
        for (size_t i = 0; i < round_->pieces().size() && i < widgets.size(); ++i)
            if (round_->pieces()[i].hinted) pieces.push_back(widgets[i].Get());
    return pieces;
}

}  // namespace Level
