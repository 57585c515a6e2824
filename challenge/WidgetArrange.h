#pragma once
// Lays out the challenge pieces in the tray (positions from TrayPositions) and makes each place the
// piece's home, where it returns when a drop is refused or the reset button sends it back.
#include <vector>

#include "challenge/Widget.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Level {

class WidgetArrange : public engine::Behaviour {
  public:
    static WidgetArrange* Instance() { return instance_.Get(); }

    std::vector<engine::Ref<Scene::Widget>> widgetsList;
    float widgetWidth = 94;                    // not used by the layout
    engine::Ref<engine::GameObject> trayArea;  // its width drives the layout

    void AddWidgetList(Scene::Widget& widget) { widgetsList.emplace_back(&widget); }
    void ClearWidgetList() { widgetsList.clear(); }
    void Arrange();

  protected:
    void Awake() override { instance_ = engine::Ref<WidgetArrange>(this); }

  private:
    static inline engine::Ref<WidgetArrange> instance_;
};

}  // namespace Level
