#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ViewTemplate.h"

#include <memory>
#include <vector>

namespace PVA::GUI {

class ControlFacade;

// One of the app's view layers (view mode, GUI shell): an object covering its parent with a
// canvas and a raycaster of its own, so it draws and takes hits whether or not the group it is
// placed in has them.
class AppLayerBaseView : public engine::Component {
public:
    // Looked up on the layer's object on first use; null when it has none.
    engine::GraphicRaycaster* GuiReycaster()
    {
        if (!raycaster_) {
            raycaster_ = Owner().GetComponent<engine::GraphicRaycaster>();
        }
        return raycaster_.Get();
    }

    // The facades of the controls drawn in this layer under a screen point, topmost first.
    std::vector<std::shared_ptr<ControlFacade>> GetControlsUnderScreenPos(float x, float y);

    // The tag of the app's chrome layer (the bars, menus and dialogs), which a touch over it is in.
    static constexpr const char* GuiTag = "GUI";

protected:
    template <class View>
    static engine::ViewTemplate LayerTemplate(const char* name, const char* tag = "Untagged")
    {
        return engine::ViewTemplate{name, [tag](engine::SceneObject& root) {
            root.SetTag(tag);
            root.Transform().StretchToFill();
            root.AddComponent<engine::Canvas>();
            root.AddComponent<engine::GraphicRaycaster>();
            root.AddComponent<View>();
        }};
    }

private:
    engine::Handle<engine::GraphicRaycaster> raycaster_;
};

} // namespace PVA::GUI
