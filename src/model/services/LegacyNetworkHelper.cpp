#include "model/services/LegacyNetworkHelper.h"

#include "engine/media/TextureCodec.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "foundation/text/StringExtend.h"
#include "foundation/widgets/WidgetUtils.h"
#include "model/attributes/behaviour/AttributeExtensions.h"
#include "model/contracts/IActiveLayoutProvider.h"
#include "model/contracts/ILayout.h"
#include "model/controls/ControlModel.h"
#include "model/enums/EnumText.h"
#include "model/services/GuidText.h"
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
    const auto layout = Models::IActiveLayoutProvider::GetActiveLayout();
    const auto* macrotypes = PVA::Network::ControlMacrotypeManager::Instance();
    return PVA::Network::ControlParamItemFactory::Create(
        layout ? NetworkCore::InfoText(layout->Uid()) : std::nullopt, WidgetUtils::GetCurrentWidgetUid(), control.Uid(),
        Models::EnumText(control.GetControlType()), macrotypes ? macrotypes->GetControlParamUid(control, attribute) : std::string(),
        Models::AttributeExtensions::GetAttributeParamName(attribute), controlParamValue, "string[]");
}

} // namespace PVA::Core::Services
