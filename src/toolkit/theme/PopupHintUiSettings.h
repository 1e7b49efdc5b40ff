/*
 * Serves the popup hints' settings to the GUI as values ready for use. Plain getters come from one
 * macro table and mostly pass the authored value through ThemeRules; GetHint and the size getters
 * work on single hints. The object keeps no copy of the settings, only a reference to the
 * installer's record, so each call computes its result from the record as it is at that moment.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/PopupHintModel.h"
#include "toolkit/theme/PopupHintSettingsInstaller.h"
#include "toolkit/theme/ThemeRules.h"

#include <optional>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Each row gives a return type, a getter name and the expression returned. The expressions use
// _settings, R and, in STATE rows, state, so they only have a meaning where the expansion provides
// those names. The background colour, the two fonts and the timeout are returned as authored,
// without a ThemeRules conversion: a Timeout of 2500 comes back as 2500. To add a getter, add a
// row here and not a method in the class.
#define PVA_POPUP_HINT_UI_SETTINGS_GETTERS(GET, STATE)                                                                 \
    GET(float, GetPopupMinHeight, R::Px(_settings.MinHeightPx))                                                        \
    GET(engine::Vector2, GetPopupPosition, R::Vec(_settings.Position))                                                 \
    GET(engine::RectOffset, GetLabelMargin, R::Margin(_settings.TextMargin))                                           \
    GET(std::int32_t, GeTextFontSize, R::Font(_settings.TextFontSize))                                                 \
    GET(float, GetTextLetterSpacing, R::Px(_settings.TextLetterSpacing))                                               \
    GET(std::int32_t, GeMessageFontSize, R::Font(_settings.MessageFontSize))                                           \
    GET(float, GetMessageLetterSpacing, R::Px(_settings.MessageLetterSpacing))                                         \
    GET(float, GetTitleMarginTop, R::Px(_settings.TitleMarginTop))                                                     \
    GET(float, GetMessageMarginBot, R::Px(_settings.MessageMarginBot))                                                 \
    GET(engine::Color, GetPopupBackgroundColor, _settings.BackgroundColor)                                             \
    GET(ThemeFont, GetTextFont, _settings.TextFont)                                                                    \
    GET(ThemeFont, GetMessageFont, _settings.MessageFont)                                                              \
    STATE(engine::Color, GetTextFontColor, R::LabelColor(_settings.TextColorSettings, state))                          \
    STATE(engine::Color, GetMessageFontColor, R::LabelColor(_settings.MessageColorSettings, state))                    \
    GET(float, GetPopupTimeoutMilliseconds, _settings.Timeout)                                                         \
    GET(float, GetRoundedCornerMultiplier, R::Corner(_settings.RoundedCornerRadiusMultiplierInBaseFour))

// The popup hint's theme accessor.
class PopupHintUiSettings : public Core::Controllers::Singleton<PopupHintUiSettings> {
public:
    using Installer = PopupHintSettingsInstaller;
    using R = ThemeRules;

    // The record must outlive this object.
    explicit PopupHintUiSettings(const Installer::Settings& popupHintSettings) : _settings(popupHintSettings) {}

    // The first row becomes float GetPopupMinHeight() const, returning
    // R::Px(_settings.MinHeightPx); a STATE row becomes a getter that takes the interaction state.
    PVA_POPUP_HINT_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    // The hint of that type for the attribute (none: a hint about no attribute). Its title is a
    // format: {0} the display text of the attribute's value, {1} its control's type. No authored
    // hint: an error line and none.
    std::optional<PopupHintModel> GetHint(PopupHintType type, const Core::Models::IAttribute* attribute) const;

    // The sizes authored with one hint.
    Core::Models::GSize GetHintSize(const Installer::HintSetting& hint) const { return R::Size(hint.HintSize); }
    // Heights are converted on each call, so pass the authored hint and not one whose heights were
    // already converted.
    float GetTitleHeight(const Installer::HintSetting& hint) const { return R::Px(hint.TitleHeight); }
    float GetMessageHeight(const Installer::HintSetting& hint) const { return R::Px(hint.MessageHeight); }

private:
    // A reference member also rules out assigning one accessor to another.
    const Installer::Settings& _settings;
};

} // namespace PVA::GUI
