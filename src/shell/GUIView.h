#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "presentation/rendering/AppLayerBaseView.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

// The GUI shell's layer: the root of the bars, menus and dialogs. Power saving switches its object
// off and on, and the dimming overlay lives under its transform.
class GUIView final : public AppLayerBaseView {
public:
    // The name the controllers' settings record gives the layer's template.
    static constexpr const char* TemplateName = "GUIView";
    static engine::ViewTemplate Template() { return LayerTemplate<GUIView>(TemplateName, GuiTag); }
    // A copy looks its components up again on its own object.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GUIView>(); }

    // Where popup views go: above the bars, so a popup opens over them.
    engine::ObjectHandle PopupsBase;

    // The fixed buttons' actions, set by the GUI controller.
    std::function<void()> OnLeftMenuAction, OnRightMenuAction, OnUndoAction, OnRedoAction;
    // The action bar's clicks, answered by the UI state manager.
    engine::Signal<> OnActionBarBackButtonClick, OnActionBarTitleClick, OnActionBarAcceptClick, OnActionBarSearchClick,
        OnActionBarCancelClick;

    // Bound to the buttons.
    void OnLeftMenuClick() const { Run(OnLeftMenuAction); }
    void OnRightMenuClick() const { Run(OnRightMenuAction); }
    void OnUndoClick() const { Run(OnUndoAction); }
    void OnRedoClick() const { Run(OnRedoAction); }
    void OnBackButtonClick() const { OnActionBarBackButtonClick.Invoke(); }
    void OnTitleClick() const { OnActionBarTitleClick.Invoke(); }
    void OnAcceptClick() const { OnActionBarAcceptClick.Invoke(); }
    void OnSearchClick() const { OnActionBarSearchClick.Invoke(); }
    void OnCancelClick() const { OnActionBarCancelClick.Invoke(); }

private:
    static void Run(const std::function<void()>& action)
    {
        if (action) {
            action();
        }
    }
};

} // namespace PVA::GUI
