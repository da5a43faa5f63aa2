/*
 * Works out from the scroll position which rows need tiles, and keeps an invisible shape in the
 * list as tall as all of them.
 */
#include "client/GameLogic/ui/compent/RowWindow.h"

#include <algorithm>
#include <cmath>

#include "client/zek/components/ScrollView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"

namespace GameLogic {

RowWindow rowsInWindow(const zek::ScrollView* scroll, double rowY, double pitch, std::size_t rows) {
    if (!scroll || pitch <= 0) return {0, rows};
    const double top = -scroll->position() - rowY, height = scroll->scrollRect().height;
    // With top 250, pitch 100 and height 300, first is 2 and last is 5, so four rows count.
    // Clamping at 0 comes before the cast because a negative double has no defined std::size_t
    // value.
    const auto first = std::min(rows, static_cast<std::size_t>(std::max(0.0, std::floor(top / pitch))));
    const auto last = static_cast<std::size_t>(std::max(0.0, std::floor((top + height) / pitch)));
    return {first, std::min(rows, last + 1) - first};
}

void sizeSpacer(std::shared_ptr<platform::Shape>& spacer, platform::DisplayObjectContainer& list, double height) {
    if (!spacer) {
        spacer = std::make_shared<platform::Shape>();
        spacer->setName("rowsSpacer");
    }
    if (!spacer->parent()) list.addChildAt(spacer, 0);
    auto& g = spacer->graphics();
    g.clear();
    if (height <= 0) return;
    g.beginFill(0, 0);
    g.drawRect(0, 0, 1, height);
    g.endFill();
}

}  // namespace GameLogic
