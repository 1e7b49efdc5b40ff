#pragma once

#include "foundation/events/catalogue/PopupEvents.h"

#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// How a popup shows beside others: in Popup mode it hides the other open popups first.
enum class PopupMode : std::int32_t { None = 0, Popup = 1, Dialog = 2 };

// One popup of the popup layer, as the popup controller drives it.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual Core::Signals::PopupType Type() const = 0;
    // The popup's view, placed under the GUI layer's popups base when the popup is made.
    virtual engine::SceneObject* View() const { return nullptr; }
    virtual PopupMode Mode() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool HasConflict(const std::vector<IPopup*>& active) const = 0;
    virtual bool CanShow() const = 0;
    virtual void SetCustomMode(Core::Signals::CustomMode mode) = 0;
    // Showing activates the view and keeps data and callback; hiding deactivates it.
    virtual void Show(bool show, const Core::Signals::AnyObject& data, const Core::Signals::ShowPopupEvent::Callback& callback) = 0;
    // Hides itself through its own hide request.
    virtual void HideExplicit() = 0;
};

// Builds the popup of a type; none for a type without a popup.
class IPopupFactory {
public:
    virtual ~IPopupFactory() = default;
    virtual std::unique_ptr<IPopup> Create(Core::Signals::PopupType type) = 0;
};

} // namespace PVA::GUI
