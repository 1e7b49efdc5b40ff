#pragma once

#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"
#include "toolkit/gui/UiPointerEvents.h"

namespace PVA::GUI {

// A kit button styled by the theme: once when it first comes to life, if its authored flag says
// so, and by its owner on every state change.
class UiThemedButton : public UiPointerEvents {
public:
    void OnEnable() override;
    virtual void UpdateStyle() = 0;

    void SetSize(const Core::Models::GSize& size);
    void SetPosition(engine::Vector2 position);

protected:
    UiThemedButton() = default;
    UiThemedButton(const UiThemedButton&) = default;
    virtual bool AutoUpdatesStyle() const = 0;

private:
    bool _styled = false;
};

} // namespace PVA::GUI
