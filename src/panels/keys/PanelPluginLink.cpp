/*
 * Connects an attribute edited in a panel with the parameters of the desktop's built-in plugins.
 * The calls are static and keep nothing: the catalogue comes from the services passed in, and
 * gateway and validator are looked up on each call. A missing catalogue is an accepted case:
 * waiting ends at once and linking does nothing.
 */
#include "panels/keys/PanelPluginLink.h"

#include "foundation/settings/PluginSettingsInstallerSettings.h"
#include "panels/states/EditorPanelServices.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/PluginParametersSetter.h"

namespace PVA::GUI {

void PanelPluginLink::WaitForPlugin(const EditorPanelServices& services, Network::NetworkDependencyType type, std::function<void()> ready)
{
    // Here `ready` runs before this method returns, so a caller must have everything it uses in
    // place before calling.
    if (services.Catalog == nullptr) {
        ready();
        return;
    }
    services.Catalog->RequestPluginParameter(type, std::move(ready));
}

bool PanelPluginLink::IsLinkedAndNew(const Core::Models::IAttribute& attribute, const std::string& value)
{
    const auto gateway = Network::GatewayParamItemWrapperDistributor::GetGatewayParam(&attribute);
    const auto* validator = Network::GatewayParamValidator::Instance();
    // The order matters: gateway and validator are tested before they are used, and if either is
    // missing the answer is false. The value must match exactly, including case.
    return gateway && validator != nullptr && validator->IsNew(*gateway) && gateway->Value() == value;
}

void PanelPluginLink::Link(const EditorPanelServices& services, const Core::Models::IAttribute& attribute,
                           const std::shared_ptr<Core::Models::ControlModel>& control, Network::NetworkPluginCatalogService::BuiltIn kind)
{
    if (services.Catalog == nullptr) {
        return;
    }
    using Kind = Network::NetworkPluginCatalogService::BuiltIn;
    const auto& settings = services.Catalog->PluginSettings();
    // Every kind other than Keystroke gets the hotkey parameter, so a further built-in kind would
    // need its own case here.
    const std::string& uid = kind == Kind::Keystroke ? settings.KeystrokePluginParamUid : settings.HotkeyPluginParamUid;
    Network::PluginParametersSetter::SetPluginParams(attribute, control, services.Catalog->BuiltInModel(kind).get(), uid, *services.Catalog,
                                                     services.Links);
}

} // namespace PVA::GUI
