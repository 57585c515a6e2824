#include "testsupport/BoardInvariants.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

std::string CellText(CellCoord cell) {
    return "(" + std::to_string(cell.row) + ", " + std::to_string(cell.column) + ")";
}

std::optional<BrokenInvariant> Broken(const char* name, std::string detail) {
    return BrokenInvariant{name, std::move(detail)};
}

// Compares each stored line count with the Full cells counted from the cells themselves.
std::optional<BrokenInvariant> CheckCounts(const char* name, const char* line,
                                           std::span<const int32_t> stored,
                                           std::span<const int32_t> counted) {
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] != counted[i]) {
            return Broken(name, std::string(line) + " " + std::to_string(i) + " counts " +
                                    std::to_string(stored[i]) + " but has " + std::to_string(counted[i]) +
                                    " full cells");
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<BrokenInvariant> CheckBoardInvariants(const BoardGrid& grid,
                                                    std::span<const CellCoord> blockCells) {
    const auto w = static_cast<size_t>(grid.levelWidth);
    if (grid.levelWidth <= 0 || grid.cells.size() != w * w || grid.allRowBlockCount.size() != w ||
        grid.allColumnBlockCount.size() != w) {
        return Broken(BoardInvariant::kShape, "levelWidth " + std::to_string(grid.levelWidth) + " with " +
                                                  std::to_string(grid.cells.size()) + " cells, " +
                                                  std::to_string(grid.allRowBlockCount.size()) + " row and " +
                                                  std::to_string(grid.allColumnBlockCount.size()) +
                                                  " column counts");
    }
    for (size_t index = 0; index < grid.CellCount(); ++index) {
        const WoodType type = grid.cells[index];
        if (type != WoodType::Empty && type != WoodType::Full) {
            return Broken(BoardInvariant::kCellState, "cell " + CellText(grid.CellAt(index)) + " has state " +
                                                          std::to_string(static_cast<int32_t>(type)));
        }
    }
    std::vector<int32_t> blocksOnCell(grid.CellCount(), 0);
    for (const CellCoord cell : blockCells) {
        if (grid.TypeAt(cell) != WoodType::Full) {
            return Broken(BoardInvariant::kBlockOnFullCell,
                          "a block lies on " + CellText(cell) + ", which is outside the board or not full");
        }
        if (++blocksOnCell[grid.Index(cell)] > 1) {
            return Broken(BoardInvariant::kOneBlockPerCell, "two blocks lie on " + CellText(cell));
        }
    }
    std::vector<int32_t> rowFull(w, 0), columnFull(w, 0);
    for (size_t index = 0; index < grid.CellCount(); ++index) {
        if (grid.cells[index] != WoodType::Full) continue;
        const CellCoord cell = grid.CellAt(index);
        if (blocksOnCell[index] == 0) {
            return Broken(BoardInvariant::kFullCellHasBlock,
                          "cell " + CellText(cell) + " is full but has no block");
        }
        ++rowFull[static_cast<size_t>(cell.row)];
        ++columnFull[static_cast<size_t>(cell.column)];
    }
    if (auto broken = CheckCounts(BoardInvariant::kRowCount, "row", grid.allRowBlockCount, rowFull))
        return broken;
    if (auto broken =
            CheckCounts(BoardInvariant::kColumnCount, "column", grid.allColumnBlockCount, columnFull)) {
        return broken;
    }
    // The counts are right by now, so a count equal to the width is a line that was left standing.
    for (size_t i = 0; i < w; ++i) {
        if (rowFull[i] == grid.levelWidth)
            return Broken(BoardInvariant::kNoFullLine, "row " + std::to_string(i) + " is full");
        if (columnFull[i] == grid.levelWidth) {
            return Broken(BoardInvariant::kNoFullLine, "column " + std::to_string(i) + " is full");
        }
    }
    return std::nullopt;
}
