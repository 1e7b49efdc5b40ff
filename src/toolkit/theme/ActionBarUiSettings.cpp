/*
 * Looks up the action bar's label, icon and per-state text records, and loads the app icon from
 * local storage. The lookups hand out pointers into records this object only refers to, null when
 * nothing matches, and the text getters turn that null into an empty optional. The icon path is
 * the one with state: GetActionBarAppIcon gives back the previous texture, then starts
 * LoadAppIcon, which fills the shared slot before calling back.
 */
#include "toolkit/theme/ActionBarUiSettings.h"

#include "engine/loop/Task.h"
#include "foundation/utils/EnumUtils.h"
#include "toolkit/theme/ActionBarException.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

template <class Record>
bool Named(const Record& record, ActionBarComponentType type)
{
    return record.Name == type;
}

using AppIconCache = std::optional<Network::LocalStorageService::CachedSpriteResult>;

// Takes its arguments by value so the coroutine still owns them after the caller has returned. The
// shared slot likewise stays valid if the settings object goes away during the load.
engine::Task<> LoadAppIcon(std::shared_ptr<AppIconCache> cache, std::string id, engine::CancellationToken token, ActionBarUiSettings::AppIconDone done)
{
    auto* storage = Network::LocalStorageService::Instance();
    if (!storage) {
        // Without a storage service the slot stays empty and done is not called.
        co_return;
    }
    // Called outside the co_await: this compiler destroys an awaited call's temporaries twice.
    auto fetch = storage->GetStorageItemAsSprite(id, token);
    *cache = co_await fetch;
    // Checked after the result is stored, so a cancelled load still leaves its texture in the slot
    // for a later call to give back.
    if (!token.IsCancellationRequested() && done) {
        // A load that finishes without a result does call back, with a null sprite.
        done(*cache ? (*cache)->Sprite : nullptr);
    }
}

} // namespace

void ActionBarUiSettings::GetActionBarAppIcon(const std::string& passportHash, engine::CancellationToken token, AppIconDone done) const
{
    // Comes before the empty-hash test, so passing an empty hash releases the current icon and
    // loads nothing.
    if (*_appIcon) {
        Network::LocalStorageService::ReturnStorageTexture(**_appIcon);
        _appIcon->reset();
    }
    if (passportHash.empty()) {
        return;
    }
    LoadAppIcon(_appIcon, passportHash, std::move(token), std::move(done));
}

const ActionBarSettingsInstaller::LabelSettings* ActionBarUiSettings::FindLabel(ActionBarComponentType type) const
{
    return R::First(_components.Labels, [type](const auto& r) { return Named(r, type); });
}

const ActionBarSettingsInstaller::IconSettings* ActionBarUiSettings::FindIcon(ActionBarComponentType type) const
{
    return R::First(_components.Icons, [type](const auto& r) { return Named(r, type); });
}

const ActionBarSettingsInstaller::UiComponentSettings& ActionBarUiSettings::GetComponentSetting(
    ActionBarComponentType type) const
{
    if (const auto* label = FindLabel(type)) {
        return *label;
    }
    if (const auto* icon = FindIcon(type)) {
        return *icon;
    }
    throw ActionBarException("[GetComponentSetting] Couldn't find component with type " +
                             std::string(MerrowinLab::EnumUtils::GetName(type).value_or("?")));
}

// Searches icons before labels, the reverse of GetComponentSetting, so a type present in both
// lists takes its ShowIn from the icon. A ShowIn of just Default matches whatever state is asked;
// an empty one matches none.
bool ActionBarUiSettings::CanShowComponentInState(ActionBarComponentType type, ActionBarStateType state) const
{
    const Installer::UiComponentSettings* record = FindIcon(type);
    if (!record) {
        record = FindLabel(type);
    }
    if (!record) {
        return false;
    }
    const auto& shown = record->ShowIn;
    return std::any_of(shown.begin(), shown.end(),
                       [state](ActionBarStateType s) { return s == state || s == ActionBarStateType::Default; });
}

float ActionBarUiSettings::InputTextLeftMargin() const
{
    const auto* input = FindLabel(ActionBarComponentType::TitleInput);
    return input ? R::Px(input->InputLeftMargin) : 0.0f;
}

const ActionBarSettingsInstaller::StateCustomText* ActionBarUiSettings::CustomText(ActionBarStateType state) const
{
    return R::First(_components.StateCustomText, [state](const auto& r) { return r.State == state; });
}

// Empty only when the state has no record; a record whose text is blank still yields a value.
std::optional<std::string> ActionBarUiSettings::GetCustomTitleText(ActionBarStateType state) const
{
    const auto* record = CustomText(state);
    return record ? std::optional(record->Text) : std::nullopt;
}

std::optional<std::string> ActionBarUiSettings::GetCustomTitleSearchPlaceholder(ActionBarStateType state) const
{
    const auto* record = CustomText(state);
    return record ? std::optional(record->SearchPlaceholderText) : std::nullopt;
}

} // namespace PVA::GUI
