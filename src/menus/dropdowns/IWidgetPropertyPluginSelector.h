#pragma once

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {
class NetworkPluginParamsModel;
} // namespace PVA::Network

namespace PVA::GUI {

// The plugin selector the widget properties menu embeds under a row's options, to link the row's
// attribute to a desktop plugin parameter.
class IWidgetPropertyPluginSelector {
public:
    struct Callbacks {
        // A parameter was chosen in the catalogue (the catalogue has closed the menu).
        std::function<void(std::shared_ptr<Network::NetworkPluginParamsModel>)> Selected;
        // The catalogue was left without a choice.
        std::function<void()> Exited;
        // The user asked to drop the link.
        std::function<void()> Reset;
    };
    virtual ~IWidgetPropertyPluginSelector() = default;
    // Binds the selector to the attribute (with the parameter just chosen, or none) and shows it
    // `top` down from the menu content's top; each call replaces the earlier callbacks.
    virtual void Show(const std::shared_ptr<Core::Models::IAttribute>& attribute, std::shared_ptr<Network::NetworkPluginParamsModel> parameter,
                      float top, Callbacks callbacks) = 0;
    virtual void Hide() = 0;
    virtual float Height() const = 0;
};

} // namespace PVA::GUI
