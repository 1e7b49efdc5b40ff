/*
 * Takes a context menu from entry to exit: the derived class builds the items, then the blocker,
 * the fade and the command subscription are started. Both subscriptions are held in members and
 * dropped on exit, so commands reach OnCommand only in between. A tap on the blocker hides nothing
 * itself; it asks the controller for the Default state.
 */
#include "shell/dropdowns/DropdownMenuContextState.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "network/events/NetworkEvents.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"

namespace PVA::GUI {

DropdownMenuContextState::DropdownMenuContextState(DropdownMenuStateType type, const MenuLayerViewParts& view,
                                                   IDropdownMenuStateController& dropdowns)
    : DropdownMenuState(type), view_(view), dropdowns_(dropdowns)
{
    // Without a factory or a panel fade_ stays null, and the menu works unanimated.
    if (const auto* factory = TransitionAnimationFactory::Instance()) {
        if (engine::SceneObject* menu = view_.Panel.Get()) {
            fade_ = factory->Create(TransitionAnimationType::Fade, *menu, view_.Background.Get());
        }
    }
}

void DropdownMenuContextState::OnStateEnter(const std::any& args)
{
    if (!BuildMenu(args)) {
        return;
    }
    if (auto* blocker = view_.ScreenBlocker.Get()) {
        blockerClick_ = blocker->OnClick.Subscribe([this] { OnScreenBlockerClick(); });
    }
    if (fade_) {
        // The rebuilt items are collected before the fade runs over them.
        fade_->Initialize();
        fade_->Enter(nullptr);
    }
    // Subscribed last, so a command published while the items are being built is not answered
    // here.
    commands_ = Core::Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnCommand(data); });
}

void DropdownMenuContextState::OnStateExit()
{
    if (fade_) {
        fade_->Exit(nullptr);
    }
    blockerClick_ = {};
    commands_ = {};
}

void DropdownMenuContextState::OnScreenBlockerClick() { Close(); }

void DropdownMenuContextState::Close() { dropdowns_.SetState(DropdownMenuStateType::Default); }

} // namespace PVA::GUI
