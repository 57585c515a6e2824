#include "board/PieceKeyboard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/BurloBlock.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr engine::Vec2 kShakeStrength{24, 0};

// The cell centre nearest to a point.
engine::Vec2 NearestCell(const std::vector<engine::Vec2>& cells, engine::Vec2 point) {
    engine::Vec2 best = point;
    float bestDistance = std::numeric_limits<float>::max();
    for (engine::Vec2 c : cells) {
        const float d = (c - point).x * (c - point).x + (c - point).y * (c - point).y;
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

void TakeTouches(WidgetBase& piece, bool on) {
    if (piece.group) piece.group->blocksRaycasts(on);
}

}  // namespace

bool PieceKeyboard::OnKey(engine::Key key) {
    using engine::Key;
    if (!held_) {
        held_ = nullptr;
        heldSlot_ = -1;
    }
    switch (key) {
        case Key::Digit1:
            return Pick(0);
        case Key::Digit2:
            return Pick(1);
        case Key::Digit3:
            return Pick(2);
        case Key::Tab:
            return PickNext();
        default:
            break;
    }
    if (!held_) return false;  // the keys below only mean something to a picked piece
    switch (key) {
        case Key::Left:
        case Key::A:
            Move(-1, 0);
            return true;
        case Key::Right:
        case Key::D:
            Move(1, 0);
            return true;
        case Key::Up:
        case Key::W:
            Move(0, 1);
            return true;
        case Key::Down:
        case Key::S:
            Move(0, -1);
            return true;
        case Key::Enter:
        case Key::Space:
            Place();
            return true;
        case Key::Back:
            PutBack();
            return true;
        default:
            return false;
    }
}

void PieceKeyboard::Update() {
    if (!held_) return;
    // The piece left the drag layer (taken by the board, or shrunk away by a power-up): it is done.
    WidgetBase& piece = *held_;
    if (!piece.canvas || piece.gameObject()->parent() != piece.canvas.Get()) {
        held_ = nullptr;
        return;
    }
    // A finger or the mouse came down: the piece goes back, and the pointer plays on from there.
    if (engine::EventSystem::Current().touchCount() > 0) PutBack();
}

void PieceKeyboard::OnDisable() {
    if (held_) PutBack();
}

bool PieceKeyboard::Pick(int slot) {
    const std::vector<WidgetBase*> tray = board.tray ? board.tray() : std::vector<WidgetBase*>{};
    if (slot < 0 || slot >= static_cast<int>(tray.size()) || !tray[static_cast<size_t>(slot)]) return true;
    if (engine::EventSystem::Current().touchCount() > 0) return true;  // a finger is already dragging
    WidgetBase* piece = tray[static_cast<size_t>(slot)];
    if (held_.Get() == piece) return true;
    if (held_) PutBack();

    // Pressed at its own centre, the piece lifts itself into the drag layer.
    engine::RectTransform& rect = piece->rectTransform();
    const engine::Vec2 centre = rect.TransformPoint(rect.rect().center());
    engine::PointerEventData press;
    press.pointerId = -1;
    press.position = press.pressPosition = engine::Screen::ToScreen(centre);
    press.pressed = piece->gameObject();
    piece->OnPointerDown(press);
    if (!piece->canvas || piece->gameObject()->parent() != piece->canvas.Get()) return true;  // it refused
    // The lift plays out at once: the keyboard piece never floats above a finger.
    piece->showSequence.Kill(true);
    if (piece->moveChildRectTransform) piece->moveChildRectTransform->rectTransform().localPosition({0, 0});

    held_ = piece;
    heldSlot_ = slot;
    // Lying over the board, the piece must not hide the board from the keys, nor take a press.
    TakeTouches(*piece, false);
    ReadCells();
    if (cells_.empty()) {
        PutBack();
        return true;
    }
    fingerOffset_ = piece->rectTransform().localPosition() - piece->AnchorPosition() - piece->dragOffset;
    // It starts over the middle of the board.
    DragTo(NearestCell(cells_, (low_ + high_) * 0.5f));
    return true;
}

void PieceKeyboard::ReadCells() {
    cells_ = board.cells ? board.cells() : std::vector<engine::Vec2>{};
    if (cells_.empty()) return;
    low_ = high_ = cells_.front();
    step_ = std::numeric_limits<float>::max();
    for (engine::Vec2 c : cells_) {
        low_ = {std::min(low_.x, c.x), std::min(low_.y, c.y)};
        high_ = {std::max(high_.x, c.x), std::max(high_.y, c.y)};
        const float dx = std::abs(c.x - cells_.front().x);
        if (dx > 1 && dx < step_) step_ = dx;
    }
    if (step_ == std::numeric_limits<float>::max()) step_ = 1;
}

bool PieceKeyboard::PickNext() {
    const std::vector<WidgetBase*> tray = board.tray ? board.tray() : std::vector<WidgetBase*>{};
    const int count = static_cast<int>(tray.size());
    for (int step = 1; step <= count; ++step) {
        const int slot = ((heldSlot_ < 0 ? -1 : heldSlot_) + step) % count;
        if (tray[static_cast<size_t>(slot)] && tray[static_cast<size_t>(slot)] != held_.Get())
            return Pick(slot);
    }
    return static_cast<bool>(
        held_.Get());  // nothing else to pick: with none held, Tab goes on to the buttons
}

void PieceKeyboard::Move(int columns, int rows) {
    const engine::Vec2 before = anchor_;
    DragTo(anchor_ + engine::Vec2{static_cast<float>(columns) * step_, static_cast<float>(rows) * step_});
    if (!InsideBoard(*held_)) DragTo(before);
}

void PieceKeyboard::Place() {
    WidgetBase& piece = *held_;
    if (!board.fits || !board.fits(piece)) {
        if (piece.moveChildRectTransform) {
            engine::RectTransform& moving = piece.moveChildRectTransform->rectTransform();
            engine::Tweens::Kill(*piece.moveChildRectTransform, true);
            moving.localPosition({0, 0});
            engine::Tweens::ShakePosition(moving, kShakeSeconds, kShakeStrength);
        }
        return;
    }
    engine::PointerEventData release = PointerAt(anchor_ + fingerOffset_);
    held_ = nullptr;
    TakeTouches(piece, true);
    piece.OnPointerUp(release);
}

void PieceKeyboard::PutBack() {
    WidgetBase* piece = held_.Get();
    held_ = nullptr;
    if (!piece) return;
    // Let go far from the board, the piece goes home the way a dropped one does.
    engine::PointerEventData release = PointerAt({0, -engine::Screen::kLayoutHeight});
    piece->OnDrag(release);
    TakeTouches(*piece, true);
    piece->OnPointerUp(release);
}

void PieceKeyboard::DragTo(engine::Vec2 anchor) {
    anchor_ = anchor;
    engine::PointerEventData drag = PointerAt(anchor + fingerOffset_);
    held_->OnDrag(drag);
}

// Every block of the piece over the board's bounds (the piece may still overhang a hole in a figure).
bool PieceKeyboard::InsideBoard(const WidgetBase& piece) const {
    if (cells_.empty()) return false;
    const float half = step_ * 0.5f + 1;
    const engine::Vec2 low = low_, high = high_;
    const engine::GameObject* layer = piece.gameObject()->parent();
    for (const auto& block : piece.blocks) {
        if (!block) continue;
        engine::Vec2 at;
        const engine::Vec2 world = block->rectTransform().position();
        if (!layer || !layer->rectTransform().InverseTransformPoint(world, at)) return false;
        if (at.x < low.x - half || at.x > high.x + half || at.y < low.y - half || at.y > high.y + half)
            return false;
    }
    return true;
}

engine::PointerEventData PieceKeyboard::PointerAt(engine::Vec2 layerPoint) const {
    engine::PointerEventData data;
    data.pointerId = -1;
    const engine::GameObject* layer = held_ && held_->canvas ? held_->canvas.Get() : nullptr;
    const engine::Vec2 world = layer ? layer->rectTransform().TransformPoint(layerPoint) : layerPoint;
    data.position = engine::Screen::ToScreen(world);
    data.touchCount = 1;
    data.pressed = held_ ? held_->gameObject() : nullptr;
    return data;
}
