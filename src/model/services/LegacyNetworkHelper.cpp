#include "model/services/LegacyNetworkHelper.h"

#include "engine/media/TextureCodec.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/text/StringExtend.h"
#include "foundation/view/IPVAController.h"
#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"
#include "foundation/utils/GuidText.h"
#include "network/ControlParamItemFactory.h"
#include "plugins/ControlMacrotypeManager.h"


namespace PVA::Core::Services {

std::string LegacyNetworkHelper::GetUId()
{
    // The GUID's text starts with its first 8 hex digits; GuidText is safe from any thread, so
    // no shared buffer or lock is needed.
    return GuidText::New().substr(0, 8);
}

std::string LegacyNetworkHelper::GetTmpUId()
{
    return "tmp" + GetUId();
}

std::shared_ptr<engine::Texture> LegacyNetworkHelper::GetTextureFromBase64String(const std::string& text)
{
    auto texture = MerrowinLab::Utils::TextureStaticFactory::GetTextureRGBA32(2, 2);
    texture->name += "_GetTextureFromBase64String";
    if (const auto bytes = StringExtend::TryDecodeBase64(text)) {
        // A picture that does not decode leaves the texture as it was taken.
        engine::TextureCodec::LoadImage(*texture, *bytes);
    }
    return texture;
}

NetworkCore::ControlParamItem LegacyNetworkHelper::CreateControlParam(const Models::ControlModel& control,
                                                                      const Models::IAttribute& attribute,
                                                                      const std::string& controlParamValue)
{
    const auto* pva = Controllers::IPVAController::Instance();
    const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
    const auto widget = pva ? pva->GetCurrentWidget() : nullptr;
    const auto* macrotypes = PVA::Network::ControlMacrotypeManager::Instance();
    return PVA::Network::ControlParamItemFactory::Create(
        layout ? NetworkCore::InfoText(layout->Uid()) : std::nullopt, widget ? widget->Uid() : std::string(), control.Uid(),
        Models::EnumText(control.GetControlType()), macrotypes ? macrotypes->GetControlParamUid(control, attribute) : std::string(),
        Models::AttributeExtensions::GetAttributeParamName(attribute), controlParamValue, "string[]");
}

} // namespace PVA::Core::Services
