#pragma once
// Lays out the challenge pieces in the tray (positions from TrayPositions) and makes each place the
// piece's home, where it returns when a drop is refused or the reset button sends it back.
#include <vector>

#include "challenge/Widget.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Level {

class WidgetArrange : public MonoSingleton<WidgetArrange> {
  public:
    std::vector<engine::Ref<Scene::Widget>> widgetsList;
    float widgetWidth = 94;                    // not used by the layout
    engine::Ref<engine::GameObject> trayArea;  // its width drives the layout

    void AddWidgetList(Scene::Widget& widget) { widgetsList.emplace_back(&widget); }
    void ClearWidgetList() { widgetsList.clear(); }
    void Arrange();
};

}  // namespace Level
