#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/settings/IFadeTimeSetting.h"
#include "menus/SettingsMenuView.h"
#include "shell/dropdowns/IUserSettingsMenu.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SaveFileStore;
}

namespace PVA::GUI {

// The settings menu's screen-dimming delay: kept in the save-file store as "FadeTime" under the
// root "data", in seconds, and edited on the settings sheet.
class SettingsMenu : public Core::IFadeTimeSetting, public IUserSettingsMenu {
public:
    static constexpr const char* FadeTimeRoot = "data";
    static constexpr const char* FadeTimeKey = "FadeTime";
    static constexpr float DefaultFadeTimeDelay = 30.0f;

    // Without a sheet the delay is still kept and announced (the desktop may set it).
    explicit SettingsMenu(engine::SaveFileStore& store, SettingsMenuView view = {});

    // Notifies every time a delay is set, also an unchanged one; nothing before the first set.
    const engine::IReadOnlyReactiveProperty<float>& FadeTimeDelay() const { return fadeTimeDelay_; }
    const SettingsMenuView& View() const { return view_; }

    // The stored delay clamped, or 30 seconds when none is stored or it is negative or not finite.
    float GetSavedFadeTimeDelay() const;

    void OnFadeTimeSet(std::string_view text) override;

    // Listens for the entry's submission and shows the stored delay in invariant form.
    void Init() override;
    void UnInit() override;
    // The sheet as wide and at least as high as its parent (the screen), and this high when that
    // is more.
    void SetHeight(float height) override;
    // The sheet's top this far below the top edge; its x kept.
    void SetMargin(float top) override;

private:
    engine::SaveFileStore& store_;
    SettingsMenuView view_;
    engine::ReactiveProperty<float> fadeTimeDelay_{engine::NoInitialValue};
    engine::Subscription submit_;
};

} // namespace PVA::GUI
