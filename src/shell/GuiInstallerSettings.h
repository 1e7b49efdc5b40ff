#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "foundation/events/catalogue/PopupType.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeEditTypeLegacy.h"
#include "model/enums/AttributeType.h"
#include "model/values/GSize.h"
#include "model/values/Range.h"
#include "shell/FontPresetModifier.h"
#include "shell/FontPresetType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Installers {

// The GUI's authored values (GuiInstaller::Settings): popup and attribute-window templates, the
// plugin manager's proportions, editor zoom limits, images, font presets and action edit options.
struct GuiInstallerSettings {
    // A popup template; Popup is the type its popup view declares, absent when it has no popup view.
    struct PopupTemplate {
        std::string Template;
        std::optional<Core::Signals::PopupType> Popup;
    };
    struct PluginManager {
        Core::Models::GSize PluginManagerPreferredLandscapeSize;
        Core::Models::GSize PluginManagerPreferredPortraitSize;
        float ScrollItemHeightPercent = 0;
        float ScrollItemHeightMaxSize = 0;
        float ScrollItemFontSizePercent = 0;
        float PluginParamFontSizePercent = 0;
        float HeaderHeightPercent = 0;
        float DescriptionHeightPercent = 0;
    };
    struct FontSizePresets {
        GUI::FontPresetType Preset = GUI::FontPresetType::None;
        std::int32_t FontSize = 0; // points
        float LetterSpacing = 0;
        std::int32_t FontStyle = 0; // style flags: 0 normal, 1 bold, further bits italic, underline...
        GUI::FontPresetModifier Modifier = GUI::FontPresetModifier::None;
    };
    struct ActionAttributeEditorOption {
        Core::Models::ActionType Action{};
        std::vector<Core::Models::AttributeEditTypeLegacy> EditOptions;
    };

    std::string DimmerScreen;
    std::optional<std::vector<PopupTemplate>> Popups;
    // Template names; an absent entry is unset.
    std::optional<std::vector<std::optional<std::string>>> AttributeWindows;
    std::string LayoutPresetTemplate;
    std::string LayoutPaginatorTemplate;
    std::string DynamicPositionButtonTemplate;
    Core::Models::GSize ControlSizeForEditorZoom;
    PluginManager PluginManagerSettings;
    engine::Vector2 MaxScaleForEditor;
    engine::Vector2 MinScaleForEditor;
    std::vector<std::string> Images;
    Core::Models::Range FontSizeConstraints;
    engine::Color UiButtonColor;
    std::vector<FontSizePresets> FontPresets;
    std::vector<ActionAttributeEditorOption> ActionAttributeEditorOptions;

    // The first template whose popup view declares the type; none when Popups is unset.
    std::optional<std::string> GetPopupTemplate(Core::Signals::PopupType type) const;
    // The first set template whose name contains the member name followed by "Attribute"
    // ("ColorAttribute" for Color); none when AttributeWindows is unset.
    std::optional<std::string> GetAttributeWindowTemplate(Core::Models::AttributeType type) const;
};

} // namespace PVA::Installers
