/*
 * Computes the two places from the sizes alone, shrinking the gap to zero before the pair overruns
 * the column's bottom.
 */
#include "challenge/PlayColumn.h"

#include <algorithm>

namespace Level {

ColumnPlaces PlaceFigureAndTray(const PlayColumn& column, float figureHeight, TraySpan tray) {
    const float trayHeight = tray.high - tray.low;
    const float room = column.top - column.bottom - figureHeight - trayHeight;
    const float gap = std::clamp(room, 0.0f, column.gap);
    const float total = figureHeight + gap + trayHeight;
    // For a column from 100 to -100, gap 20, figure 80 and tray -30 to 30, the total is 160 and
    // top is 80, giving figureY 40 and trayY -50.
    const float top = std::min(column.top, (column.top + column.bottom + total) / 2);
    return {.figureY = top - figureHeight / 2, .trayY = top - figureHeight - gap - tray.high};
}

}  // namespace Level
