/*
 * Both lookups scan their list in stored order and return the first match, with nullopt for an
 * unset list as well as for no match.
 */
#include "shell/GuiInstallerSettings.h"

#include "foundation/utils/EnumUtils.h"

namespace PVA::Installers {

std::optional<std::string> GuiInstallerSettings::GetPopupTemplate(Core::Signals::PopupType type) const
{
    if (!Popups) {
        return std::nullopt;
    }
    for (const PopupTemplate& entry : *Popups) {
        // Popup is optional, and an empty optional compares unequal to a value, so entries without
        // a popup type are passed over.
        if (entry.Popup == type) {
            return entry.Template;
        }
    }
    return std::nullopt;
}

std::optional<std::string> GuiInstallerSettings::GetAttributeWindowTemplate(Core::Models::AttributeType type) const
{
    if (!AttributeWindows) {
        return std::nullopt;
    }
    const auto name = MerrowinLab::EnumUtils::GetName(type);
    const std::string wanted = std::string(name.value_or("")) + "Attribute";
    for (const std::optional<std::string>& entry : *AttributeWindows) {
        if (entry && entry->find(wanted) != std::string::npos) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace PVA::Installers
