#pragma once

namespace PVA::GUI {

// The user settings sheet: Init loads the stored values and listens for their submission, UnInit
// stops listening.
class IUserSettingsMenu {
public:
    virtual ~IUserSettingsMenu() = default;
    virtual void Init() = 0;
    virtual void UnInit() = 0;
    virtual void SetHeight(float height) = 0;
    virtual void SetMargin(float top) = 0;
};

} // namespace PVA::GUI
