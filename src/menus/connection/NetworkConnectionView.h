#pragma once

#include "engine/scene/Component.h"
#include "network/NetworkConnectionMenuStateType.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>
#include <memory>

namespace engine {
class Tween;
class TweenManager;
} // namespace engine

namespace PVA::GUI {

// One view of the connection screen, shown in the menu state of its Type. The panels of the
// Connections screen are views too; their rows and switches report selections.
class NetworkConnectionView : public engine::Component {
public:
    using MenuType = Network::NetworkConnectionMenuStateType;
    using Selected = std::function<void(MenuType, InteractableComponentStateType)>;
    static constexpr double TweenSeconds = 0.2;

    NetworkConnectionView() = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionView>(); }

    virtual void Enable(bool on);
    virtual void SubscribeToSelected(Selected /*callback*/) {}
    void TweenHeight(float height);
    void TweenPosition(float y);
    virtual void Animate() {}

    MenuType Type = MenuType::Default;
    // The tweens of height and position; none sets them at once.
    engine::TweenManager* Tweens = nullptr;

private:
    std::shared_ptr<engine::Tween> height_;
    std::shared_ptr<engine::Tween> position_;
};

} // namespace PVA::GUI
