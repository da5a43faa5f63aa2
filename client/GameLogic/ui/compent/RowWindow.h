#pragma once
// What a scrolled list of rows of one pitch shows: the rows in its window, and
// a clear spacer that gives the list its whole height while only those rows
// hold a tile.
#include <cstddef>
#include <memory>

namespace platform {
class DisplayObjectContainer;
class Shape;
}  // namespace platform
namespace zek {
class ScrollView;
}

namespace GameLogic {

struct RowWindow {
    std::size_t first = 0, count = 0;
    bool operator==(const RowWindow&) const = default;
};

// Row i spans [rowY + i x pitch, rowY + (i + 1) x pitch) of the content, which
// stands the scroll's position below the window's top; without a scroll (or
// a pitch) every row is in the window.
RowWindow rowsInWindow(const zek::ScrollView* scroll, double rowY, double pitch, std::size_t rows);

// Sizes the clear spacer of `list` to `height` (nothing drawn for 0), making
// it, named "rowsSpacer", below the list's other children on first use.
void sizeSpacer(std::shared_ptr<platform::Shape>& spacer, platform::DisplayObjectContainer& list, double height);

}  // namespace GameLogic
