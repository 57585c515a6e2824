/*
 * Gathers the height of each listed piece, asks TrayPositions for one spot per entry, then moves
 * each piece there and stores the same spot as its old position.
 */
#include "challenge/WidgetArrange.h"

#include "challenge/TrayLayout.h"
#include "challenge/Widget.h"

namespace Level {

void WidgetArrange::Arrange() {
    std::vector<int32_t> heights;
    // An empty entry counts as height 1, so positions[i] still belongs to widgetsList[i].
    for (auto& widget : widgetsList)
        heights.push_back(widget ? widget->boxHighCount : 1);
    const float width = trayArea ? trayArea->rectTransform().size().x : 0;
    const std::vector<engine::Vec2> positions = TrayPositions(width, heights);
    for (size_t i = 0; i < widgetsList.size(); ++i) {
        Scene::Widget* widget = widgetsList[i].Get();
        if (!widget) continue;
        if (widget->gameObject()->childCount() > 0)
            widget->gameObject()->GetChild(0)->rectTransform().localScale(1);
        widget->rectTransform().localPosition(positions[i]);
        widget->SetOldPos(positions[i]);
    }
}

}  // namespace Level
