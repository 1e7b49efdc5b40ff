#pragma once

#include "engine/scene/Handle.h"
#include "menus/popups/Popup.h"

#include <memory>
#include <vector>

namespace PVA::Core::Controllers {
class EditorController;
class EditorControlsController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

class EntityFacade;
class HiddenControlView;
class HiddenControlsPopupView;

// The previews of the edited widget's hidden controls, each with a button that shows its control
// again; closes after the first choice. Built anew on every showing.
class HiddenControlsPopup final : public Popup {
public:
    // `editor` gives the widget being edited; none leaves the popup empty.
    HiddenControlsPopup(HiddenControlsPopupView& view, engine::Scene& scene, Core::Controllers::EditorController* editor,
                        Core::Controllers::EditorControlsController& controls);
    // Previews still shown when the app closes are disposed too.
    ~HiddenControlsPopup() override;

    const std::vector<engine::Handle<HiddenControlView>>& Cells() const { return views_; }

protected:
    void OrientationChangedListener() override { Hide(); }

private:
    void OnShowEvent();
    void OnHideEvent();
    void OnHiddenControlSelected(HiddenControlView& cell);

    Core::Controllers::EditorController* editorController_;
    HiddenControlsPopupView& layoutView_;
    Core::Controllers::EditorControlsController& controlsController_;
    std::vector<std::shared_ptr<EntityFacade>> facades_;
    std::vector<engine::Handle<HiddenControlView>> views_;
};

} // namespace PVA::GUI
