#pragma once
// Keyboard play on a board of pieces: 1, 2, 3 (or Tab, to the next one) pick a tray piece up, the
// arrows and WASD move it cell by cell, Enter or Space place it, Esc puts it back. With no piece
// picked, every key goes on (Esc then is the screen's back key, arrows move the focus ring).
//
// The piece goes through its own press, drag and release, as a finger would drive it (a pointer
// the event system does not know about), so the landing and clearing preview, the landing itself
// and the return to the tray are the board's usual ones. Only the place differs: a keyboard piece
// sits with its blocks right over its cells instead of floating above a finger. A place where the
// piece does not fit shakes it and keeps it picked up. A mouse press or a touch while a piece is
// picked puts it back, and the pointer plays on from there.
//
// What a board offers it is a small set of callbacks (KeyboardBoard), so the arcade board and the
// challenge's figure share it.
#include <functional>
#include <vector>

#include "board/WidgetBase.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/Math.h"
#include "engine/Ref.h"

struct KeyboardBoard {
    // The tray's pieces that may be picked up now, by slot (nullptr where a slot is empty).
    std::function<std::vector<WidgetBase*>()> tray;
    // The centres of the board's cells, in the coordinates of the layer a lifted piece moves in;
    // the nearest two set the step of a move.
    std::function<std::vector<engine::Vec2>()> cells;
    // Whether the piece, as it lies now, would be taken by the board if let go.
    std::function<bool(WidgetBase&)> fits;
};

class PieceKeyboard : public engine::Behaviour, public engine::IKeyHandler {
  public:
    KeyboardBoard board;

    bool OnKey(engine::Key key) override;
    // The piece picked up by keyboard, or nullptr.
    WidgetBase* held() const { return held_.Get(); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    bool Pick(int slot);
    bool PickNext();
    void Move(int columns, int rows);
    void Place();
    void PutBack();
    void DragTo(engine::Vec2 anchor);
    bool InsideBoard(const WidgetBase& piece) const;
    engine::PointerEventData PointerAt(engine::Vec2 layerPoint) const;
    // The board's cells and their bounds, read when a piece is picked up.
    void ReadCells();

    engine::Ref<WidgetBase> held_;
    int heldSlot_ = -1;
    engine::Vec2 anchor_;        // where the held piece's anchor cell sits, in the layer's coordinates
    engine::Vec2 fingerOffset_;  // from the piece's anchor to the pointer that drags it
    std::vector<engine::Vec2> cells_;
    engine::Vec2 low_, high_;  // the outermost cell centres
    float step_ = 1;           // one cell
};
