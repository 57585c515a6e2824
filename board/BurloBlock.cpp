/*
 * Carries one block through its moves on screen to its removal and back to the pool. A block
 * leaves the board by OnEliminate for a cleared line or by Break for a power-up; both go through
 * LeaveBoard, which counts hearts and crowns, has the board remove the block and starts the fall.
 * isDestroied stays true from then until the fall ends, so further notices and taps are ignored.
 * The slides and LeaveBoard call KillSequence first, and the end of the fall restores the block
 * before recycling it.
 */
#include "board/BurloBlock.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "board/AllTextManager.h"
#include "board/ImageGold.h"
#include "board/MainGameController.h"
#include "board/MainGameUIController.h"
#include "board/PowerUpRules.h"
#include "board/ThemeNumber.h"
#include "core/ObjectPool.h"
#include "engine/Random.h"
#include "engine/Routines.h"
#include "engine/Tweens.h"

namespace {

// The fall: a short wait so the blocks of a line do not move as one, a swell, then a wide jump off
// the bottom of the screen while the block spins.
constexpr float kFallStagger = 0.2f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kJumpDrop = 2000;
constexpr float kJumpHeight = 1500;
// The swell runs alongside the jump and adds no time: with a wait of up to 0.2 s, a block is
// recycled at most about 1.7 s after StartFall.
constexpr float kJumpSeconds = 1.5f;
constexpr int kJumpSideways = 400;

}  // namespace

void BurloBlock::Awake() {
    // Themes count from 1 and the sprite arrays from 0: theme 3 reads entry 2.
    const auto theme = static_cast<size_t>(ThemeNumber() - 1);
    engine::GameObject* object = gameObject();
    if (object->childCount() > 0) {
        // The face is taken to be the last child. A heart or crown block has children per theme on
        // its face, and the current theme's is switched on.
        engine::GameObject* face = object->GetChild(object->childCount() - 1);
        if (auto* image = face->GetComponent<engine::Image>()) {
            if (ThemeBlockSprites[theme]) image->sprite(ThemeBlockSprites[theme]);
            if (!bgImage) bgImage = image;
        }
        if (ObjectType != BlockTypes::Normal && theme < face->childCount())
            face->GetChild(theme)->SetActive(true);
    }
    if (!animator) animator = object->GetComponent<engine::ClipPlayer>();
    HeartObj = engine::Resources::LoadTemplate("Dialog/HeartObj");
    TaajObj = engine::Resources::LoadTemplate("Dialog/TaajObj");
}

void BurloBlock::OnEnable() {
    moveSequence = engine::Sequence::Create();
    // Taken again from the pool: the fall switched the face's touches off, and a block on the board
    // must take a power-up's tap.
    if (bgImage) bgImage->raycastTarget(true);
}

// Adds to the stored position rather than replacing it: a block holding row 1, column 0, given
// column 4 and row 7, becomes row 8, column 4. A second call would add again.
void BurloBlock::ResetLocation(int32_t newCentreXNum, int32_t newCentreYNum) {
    rowNum += newCentreYNum;
    columnNum += newCentreXNum;
}

void BurloBlock::SetStartPosition(engine::Vec2 position) {
    startPosition = position;
    rectTransform().localPosition(position);
}

void BurloBlock::SetScale(float scale) {
    endScale = scale;
    rectTransform().localScale(scale);
}

void BurloBlock::OpenShadow() {
    if (shadowObject) shadowObject->SetActive(true);
}

void BurloBlock::CLoseShadow() {
    if (shadowObject) shadowObject->SetActive(false);
}

// Two tweens on one transform would pull against each other, so the held sequence and any loose
// tweens on the object both end here.
void BurloBlock::KillSequence() {
    moveSequence.Kill();
    engine::Tweens::Kill(*gameObject());
}

void BurloBlock::ShowBurloBlock() {
    KillSequence();
    rectTransform().localScale(endScale);
    moveSequence = engine::Sequence::Create();
    moveSequence.Append(engine::Tweens::MoveLocal(rectTransform(), endPosition, 0.2f));
}

void BurloBlock::BackShowBurloBlock() {
    KillSequence();
    moveSequence = engine::Sequence::Create();
    moveSequence.Append(engine::Tweens::MoveLocal(rectTransform(), startPosition, 0.1f))
        .Join(engine::Tweens::Scale(rectTransform(), endScale * START_SCALE, 0.1f));
}

void BurloBlock::OnPlace() {
    KillSequence();
    moveSequence = engine::Sequence::Create();
    moveSequence.Append(
        engine::Tweens::Scale(rectTransform(), endScale, 0.05f).SetEase(engine::Ease::InQuad));
}

void BurloBlock::OnEliminate(const WidgetInfo& info) {
    // Just the block on the named cell answers, and only once: a cell named again after
    // isDestroied is set must not count its heart or crown twice.
    if (isDestroied || rowNum != info.row || columnNum != info.column) return;
    LeaveBoard();
}

// Cleared or broken alike: a heart or crown counts and flies to its counter, the board forgets the
// block and it falls away.
void BurloBlock::LeaveBoard() {
    if (ObjectType != BlockTypes::Normal) {
        if (AllTextManager* state = AllTextManager::Instance()) {
            if (ObjectType == BlockTypes::IsTaaj)
                ++state->TaajBlockBrokenNum;
            else
                ++state->HeartBlockBrokenNum;
        }
        SendIconToTarget();
    }
    isDestroied = true;
    KillSequence();
    if (MainGameController* board = MainGameController::Instance()) board->RemoveBlock(*this);
    StartFall();
}

// Clears the block without counting it or sending an icon, and does not ask the board to remove
// it.
void BurloBlock::Reset() {
    isDestroied = true;
    KillSequence();
    StartFall();
}

void BurloBlock::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    BlockClick();
}

bool BurloBlock::OnBoard() const {
    const MainGameController* board = MainGameController::Instance();
    if (isDestroied || !board) return false;
    return std::any_of(board->allBlock.begin(), board->allBlock.end(),
                       [this](const engine::Ref<BurloBlock>& block) { return block.Get() == this; });
}

void BurloBlock::BlockClick() {
    AllTextManager* state = AllTextManager::Instance();
    // Tested before the power-up is taken, since TakeArmedForTap spends stock: a tap on a block
    // outside allBlock must cost nothing.
    if (!state || !OnBoard()) return;
    const std::optional<PowerUp> armed = state->TakeArmedForTap();
    if (!armed) return;
    BlockClick(*armed);
    // The stock is spent: a crash from here must not bring the broken blocks back.
    MainGameController* board = MainGameController::Instance();
    if (board && board->curState == GameState::None)
        board->SaveOrClearGame(engine::files::Durability::Process);
}

void BurloBlock::BlockClick(PowerUp powerUp) {
    MainGameController* board = MainGameController::Instance();
    if (!board || !OnBoard()) return;
    if (powerUp == PowerUp::Bomb)
        SoundManager::BombButtonClick();
    else
        SoundManager::HammerButtonClick();
    MyList.clear();
    // PowerUpTargets returns positions in cells that are then used as indices into allBlock, so
    // both must keep the same order. The blocks are gathered before the first Break, because
    // breaking calls RemoveBlock and an index need not hold after that.
    const std::vector<CellCoord> cells = board->BlockCells();
    for (const size_t i : PowerUpTargets(powerUp, {rowNum, columnNum}, cells))
        MyList.push_back(board->allBlock[i]);
    if (AllTextManager* state = AllTextManager::Instance())
        state->PlayEffect(powerUp, rectTransform().position());
    if (powerUp == PowerUp::Bomb && board->mainGameUIController) board->mainGameUIController->Shake(0.1f);
    for (engine::Ref<BurloBlock>& block : MyList)
        if (block) block->Break();
    MyList.clear();
}

// Unlike a cleared line, nothing else empties the cell of a broken block.
void BurloBlock::Break() {
    LeaveBoard();
    if (MainGameController* board = MainGameController::Instance()) board->ReleaseCell({rowNum, columnNum});
}

void BurloBlock::SendIconToTarget() {
    const engine::Template* icon = ObjectType == BlockTypes::IsTaaj ? TaajObj : HeartObj;
    engine::GameObject* holder = engine::GameObject::FindInScenes("PowerUps");
    engine::GameObject* targets = engine::GameObject::FindInScenes("Targets");
    if (!icon || !holder) return;
    engine::GameObject* copy = engine::Instantiate(icon, holder);
    if (!copy) return;
    const auto theme = static_cast<size_t>(ThemeNumber() - 1);
    if (auto* image = copy->GetComponent<engine::Image>(); image && MoveTargetSprite[theme])
        image->sprite(MoveTargetSprite[theme]);
    copy->rectTransform().localScale(1.5f);
    copy->rectTransform().position(rectTransform().position());
    auto* flight = copy->GetComponent<ImageGold>();
    if (!flight) return;
    // Under Targets the crown's counter is child 0 and the heart's is child 1. If that child is
    // missing the icon still moves, with no target set here.
    const size_t targetChild = ObjectType == BlockTypes::IsTaaj ? 0 : 1;
    if (targets && targetChild < targets->childCount())
        flight->SetTargetPosition(targets->GetChild(targetChild)->rectTransform().position());
    flight->Move();
}

void BurloBlock::StartFall() {
    // A falling block must not catch taps meant for the board behind it.
    if (bgImage) bgImage->raycastTarget(false);
    engine::Routines::After(*this, engine::Random::Range(0.0f, kFallStagger * 0.999f), [this] { Fall(); });
}

void BurloBlock::Fall() {
    engine::RectTransform& rect = rectTransform();
    // Out from under the board (and the clearing preview), so the board's shake and a new game's
    // sweep leave the falling block alone; the pool on the root surface draws above everything.
    if (engine::GameObject* pool = gameObject()->root()->Find("DrapBlockPool")) gameObject()->SetParent(pool);
    engine::Tweens::Scale(rect, engine::Random::Range(1.5f, 2.0f), kSwellSeconds);
    if (animator) {
        OpenShadow();
        animator->enabled(true);
        animator->Play(engine::Random::Range(0, 2) == 0 ? "BlockAnimR" : "BlockAnim");
    }
    const engine::Vec2 from = rect.position();
    // A block at (100, 300) ends between x = -300 and x = 500, at y = 300 - 2000 = -1700.
    const engine::Vec2 to =
        from +
        engine::Vec2{static_cast<float>(engine::Random::Range(-kJumpSideways, kJumpSideways)), -kJumpDrop};
    engine::Tweens::Jump(rect, to, kJumpHeight, 1, kJumpSeconds, true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
            // Undoes what the fall changed, so the next use starts from a normal block.
            // isDestroied must be false again, or that use would ignore its elimination and its
            // taps. Recycling comes last, once the block is ready to be handed out.
            rectTransform().localScale(1.0f);
            isDestroied = false;
            if (animator) animator->Play("BlockNormal");
            CLoseShadow();
            ObjectPool::Instance().RecycleObj(gameObject());
        });
}
