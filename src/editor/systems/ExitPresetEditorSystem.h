#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Leaves the preset editor: a changed preset is first offered for saving (accept sends it to
// the desktop, cancel drops the edits); an unchanged one closes at once. Stateless.
class ExitPresetEditorSystem {
public:
    void ExitPresetEditor();

private:
    static void OnSaveAccepted(const std::shared_ptr<Models::ControlModel>& control);
    static void OnSaveCancelled();
};

} // namespace PVA::Core::Controllers
