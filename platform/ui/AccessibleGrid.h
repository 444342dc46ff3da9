#pragma once
// Painted grids that screen readers read as tables.

#include <cstdint>
#include <string>

#include "norvane/platform/ui/UITypes.h"

namespace norvane {

class TControl;

// A control that paints a grid of cells to pick one from (a month of days). Screen readers
// get it as a table: a name, one named cell per place (an empty name for a blank place),
// columns named, and the current cell focused and announced whenever it moves.
class TAccessibleGrid {
public:
    virtual ~TAccessibleGrid() = default;

    // What the whole grid shows ("December 2026").
    virtual std::string GridName() const = 0;
    virtual int32_t GridRows() const = 0;
    virtual int32_t GridColumns() const = 0;
    // A column's heading ("Monday").
    virtual std::string GridColumnName(int32_t column) const = 0;
    // A cell's name as it is read out ("Friday, 18 December 2026"); empty for a blank place.
    virtual std::string GridCellName(int32_t row, int32_t column) const = 0;
    // In the control's client coordinates.
    virtual TRect GridCellRect(int32_t row, int32_t column) const = 0;
    // Row times columns plus column; -1 when no cell is current.
    virtual int32_t GridCurrent() const = 0;
};

// The grid's current cell moved, or the grid came up: a screen reader announces that cell
// (and the grid's name again when it changed). Nothing happens while no reader listens.
void TellGridCurrent(TControl* grid);

}  // namespace norvane
