#pragma once
// The receivers of the clearing announcement: the board sends (row, column, Empty) to every object
// under its rectangle, and the cell and the block at that place act on it; everything else ignores it.
#include "board/WidgetData.h"

class IEliminateHandler {
  public:
    virtual ~IEliminateHandler() = default;
    virtual void OnEliminate(const WidgetInfo& info) = 0;
};
