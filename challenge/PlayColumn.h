#pragma once
// Where the challenge screen puts its figure and its tray: one above the other, a fixed gap between
// the figure's foot and the tray's tallest piece, the pair centred in the free column between the
// button row and the foot of the screen. Figures run from three to seven rows and trays from one
// short row to two tall ones, so fixed places would leave a short figure a band of empty wood
// between itself and its pieces; stacked by their sizes they always read as one puzzle.
//
// When the pair is taller than the column the gap gives way first; the figure never rises into the
// button row.
namespace Level {

// The free column, in the screen's layout units (y up): its top and bottom edges and the gap wanted
// between the figure and the tray.
struct PlayColumn {
    float top = 0;
    float bottom = 0;
    float gap = 0;
};

// The vertical extent of the tray's pieces, relative to the tray's own origin.
struct TraySpan {
    float low = 0;
    float high = 0;
};

// The centre of the figure and the origin of the tray, each a y in the column's units.
struct ColumnPlaces {
    float figureY = 0;
    float trayY = 0;
};

ColumnPlaces PlaceFigureAndTray(const PlayColumn& column, float figureHeight, TraySpan tray);

}  // namespace Level
