#pragma once

#include "foundation/app/AppModeState.h"

#include <any>
#include <string>

namespace PVA::Core::States {

// Editor mode: a widget is being edited. Entered with the uid (std::string) of that widget.
class AppModeEditorState : public AppModeState {
public:
    AppModeEditorState() : AppModeState(AppModeType::Editor) {}

    const std::string& EditedWidgetUid() const { return editedWidgetUid_; }

    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    // No widget is being edited any more.
    void OnStateExit() override;
    void Dispose() override {}

private:
    std::string editedWidgetUid_;
};

} // namespace PVA::Core::States
