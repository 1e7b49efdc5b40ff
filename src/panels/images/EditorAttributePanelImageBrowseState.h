#pragma once

#include "panels/states/EditorAttributePanelState.h"

#include <string>

namespace PVA::GUI {

// An image attribute set from the device's gallery: entering asks the gallery for one picture,
// which is stored and becomes the attribute's value. No panel of its own. A pick goes to the
// browse state entered last; one that comes back after it was left writes nothing: the user has
// moved on to another edit.
class EditorAttributePanelImageBrowseState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override {}

private:
    void OnImagePicked(const std::string& path);
};

} // namespace PVA::GUI
