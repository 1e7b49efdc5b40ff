#include "panels/images/EditorAttributePanelImageBrowseState.h"

#include "presentation/images/AssetDataFileHelper.h"
#include "shell/iconpicker/ImageFromGallerySelector.h"

#include <memory>

namespace PVA::GUI {

namespace {

// Where a pick goes: the browse state entered last, while it lasts. An entry while the gallery
// is still open asks it nothing, so the pick it gives goes to the state now current.
std::function<void(const std::string&)>& Receiver()
{
    static std::function<void(const std::string&)> receiver;
    return receiver;
}

} // namespace

void EditorAttributePanelImageBrowseState::OnStateEnter(const std::any&)
{
    auto path = std::make_shared<std::string>();
    auto picked = WhileAlive([this, path] { OnImagePicked(*path); });
    Receiver() = [path, picked = std::move(picked)](const std::string& file) {
        *path = file;
        picked();
    };
    ImageFromGallerySelector([](const std::string& file) {
        if (const auto receiver = Receiver()) {
            receiver(file);
        }
    }).Request();
}

void EditorAttributePanelImageBrowseState::OnImagePicked(const std::string& path)
{
    AssetDataFileHelper::LoadAndAssignFileFromDevice(Data().Attribute, path);
    if (Services().ToolBar.TryUpdateAttributeEditTabState) {
        Services().ToolBar.TryUpdateAttributeEditTabState();
    }
}

} // namespace PVA::GUI
