#include "plugins/openonpc/Url_PcPluginHookStrategy.h"

#include "foundation/events/catalogue/PopupEvents.h"

namespace PVA::Network {

namespace {

// A scheme, a colon and a rest without spaces.
bool IsWellFormedAbsoluteUri(const std::string& text)
{
    static const PcrePattern AbsoluteUri(R"re(^[a-z][a-z0-9+.\-]*:[^\s]+$)re");
    return AbsoluteUri.IsMatch(text);
}

} // namespace

Url_PcPluginHookStrategy::Url_PcPluginHookStrategy(NetworkPluginCatalogService& catalog, PluginLinkRequests* links,
                                                   std::shared_ptr<Core::Models::ControlModel> control)
    : PcPluginHookStrategy(PcPluginHooks::Url, "", catalog, links, std::move(control))
{
}

bool Url_PcPluginHookStrategy::IsValidArg(const std::string& text) const
{
    return text.size() >= 3 && text.find('.') != std::string::npos && text[text.size() - 1] != '.' && text[text.size() - 2] != '.';
}

void Url_PcPluginHookStrategy::TransfromCombinationToValid(std::string& text) const
{
    if (!IsWellFormedAbsoluteUri(text) && text.find("://") == std::string::npos) {
        text = "http://" + text;
    }
}

void Url_PcPluginHookStrategy::OnIncorrectInput() const
{
    Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, DomainWarning));
}

} // namespace PVA::Network
