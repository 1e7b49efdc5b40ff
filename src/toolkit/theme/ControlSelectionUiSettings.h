/*
 * Serves the selection handles' sizes, colour and template from the installer's record. The sizes
 * are converted on each call and the other two values are passed through unchanged.
 */
#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ControlSelectionSettingInstaller.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

// The record stores its sizes as GSize, but these getters return Vector2, so they use the Vec rule
// where the dialog and icon picker sizes use Size. No row here depends on a state.
#define PVA_CONTROL_SELECTION_UI_SETTINGS_GETTERS(GET, STATE)                                                          \
    GET(engine::Vector2, GetSelectionCircleSize, ThemeRules::Vec(_settings.CircleSizePx))                              \
    GET(engine::Vector2, GetSelectionResizeCircleSize, ThemeRules::Vec(_settings.ResizeCircleSizePx))                  \
    GET(engine::Vector2, GetSelectionInteractableAreaSize, ThemeRules::Vec(_settings.CircleInteractableAreaSize))      \
    GET(engine::Color, GetSelectionCircleColor, _settings.CircleColor)                                                 \
    GET(ThemeTemplate, GetSelectionPrefab, _settings.SelectionPrefab)

// The editor selection's theme accessor.
class ControlSelectionUiSettings : public Core::Controllers::Singleton<ControlSelectionUiSettings> {
public:
    // The record must outlive this object.
    explicit ControlSelectionUiSettings(const ControlSelectionSettingInstaller::ControlSelectionSetting& settings)
        : _settings(settings)
    {
    }

    // The state generator is passed although no row uses it, because the table takes both
    // parameters.
    PVA_CONTROL_SELECTION_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

private:
    const ControlSelectionSettingInstaller::ControlSelectionSetting& _settings;
};

} // namespace PVA::GUI
