#include "shell/dropdowns/DropdownMenuFadeState.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

DropdownMenuFadeState::DropdownMenuFadeState(DropdownMenuStateType type, const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                             bool rebuildsItems)
    : DropdownMenuState(type), view_(view), dropdowns_(dropdowns), rebuildsItems_(rebuildsItems)
{
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        if (engine::SceneObject* menu = view_.Panel.Get()) {
            fade_ = factory->Create(TransitionAnimationType::Fade, *menu, view_.Background.Get());
        }
    }
}

void DropdownMenuFadeState::OnStateEnter(const std::any& args)
{
    if (!BuildMenu(args)) {
        return;
    }
    if (auto* blocker = view_.ScreenBlocker.Get()) {
        blockerClick_ = blocker->OnClick.Subscribe([this] { OnScreenBlockerClick(); });
    }
    if (fade_) {
        if (rebuildsItems_) {
            fade_->Initialize();
        }
        fade_->Enter(nullptr);
    }
    commands_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnCommand(data); });
}

void DropdownMenuFadeState::OnStateExit()
{
    if (fade_) {
        fade_->Exit(nullptr);
    }
    blockerClick_ = {};
    commands_ = {};
}

void DropdownMenuFadeState::OnScreenBlockerClick() { Close(); }

void DropdownMenuFadeState::Close() { dropdowns_.SetState(DropdownMenuStateType::Default); }

} // namespace PVA::GUI
