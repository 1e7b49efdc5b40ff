#pragma once

#include "engine/reactive/Disposable.h"
#include "editor/states/EditorViewZoom.h"
#include "foundation/app/AppModeState.h"

#include <any>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::States {

// Editor mode: one widget is edited on its grid. Entered with the uid (std::string) of that widget.
class AppModeEditorState : public AppModeState {
public:
    // A new widget counts as changed this long after entering, so leaving asks to save it.
    static constexpr int NewWidgetDirtyDelayMs = 200;

    AppModeEditorState() : AppModeState(AppModeType::Editor) {}
    explicit AppModeEditorState(EditorViewZoom::Services zoom) : AppModeState(AppModeType::Editor), zoom_(std::move(zoom)) {}

    // The widget being edited; none when the uid named no widget of the active layout.
    const std::shared_ptr<Models::IWidget>& EditedWidget() const { return widget_; }

    void OnUpdate() override { zoom_.Update(); }
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void Dispose() override {}

private:
    void SendEditEnd() const;

    std::shared_ptr<Models::IWidget> widget_;
    // Cancelled on exit: a widget left within the delay is not marked afterwards.
    engine::Subscription dirtyTimer_;
    // Pinch and pan of the editor view while this mode is current.
    EditorViewZoom zoom_;
};

} // namespace PVA::Core::States
