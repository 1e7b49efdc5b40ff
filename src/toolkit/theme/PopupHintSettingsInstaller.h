/*
 * Holds the authored look and texts of the popup hints and owns the accessor that serves them. The
 * constructor fills the public record from the settings file; InstallBindings then binds it and
 * creates the accessor, which keeps a reference to it. The installer can be neither copied nor
 * moved, so that reference stays valid for as long as the installer lives.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "engine/scene/Vector2.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "model/values/GSize.h"
#include "toolkit/theme/ShellThemeEnums.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// Only declared here, because the accessor's header includes this one.
class PopupHintUiSettings;

// The popup hints' look and catalogue; binds its record for the GUI shell's accessor.
class PopupHintSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "PopupHintSettingsInstaller.json";

    // One catalogue entry. Type, Property and Attribute together are its lookup key; the sizes
    // stay in authored units until the accessor hands them out.
    struct HintSetting {
        Core::Models::PropertyType Property = Core::Models::PropertyType::None;
        Core::Models::AttributeType Attribute = Core::Models::AttributeType::None;
        PopupHintType Type = PopupHintType::None;
        std::string Title;
        std::string Message;
        Core::Models::GSize HintSize;
        float TitleHeight = 0;
        float MessageHeight = 0;
        // Each name listed here is also the key the reader asks the file for, so renaming a member
        // means changing the file too, and a member left off the list keeps its default.
        PVA_THEME_FIELDS(Property, Attribute, Type, Title, Message, HintSize, TitleHeight, MessageHeight)
    };
    struct Settings {
        float MinHeightPx = 0;
        engine::Color BackgroundColor;
        engine::Vector2 Position;
        float Timeout = 0;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        engine::RectOffset TextMargin;
        float TitleMarginTop = 0;
        float MessageMarginBot = 0;
        std::int32_t TextFontSize = 0;
        float TextLetterSpacing = 0;
        ThemeFont TextFont;
        ColorStateList TextColorSettings;
        std::int32_t MessageFontSize = 0;
        float MessageLetterSpacing = 0;
        ThemeFont MessageFont;
        ColorStateList MessageColorSettings;
        std::vector<HintSetting> Hints;
        PVA_THEME_FIELDS(MinHeightPx, BackgroundColor, Position, Timeout, RoundedCornerRadiusMultiplierInBaseFour,
                         TextMargin, TitleMarginTop, MessageMarginBot, TextFontSize, TextLetterSpacing, TextFont,
                         TextColorSettings, MessageFontSize, MessageLetterSpacing, MessageFont, MessageColorSettings,
                         Hints)

        // The first hint whose type, property and attribute all match, or null.
        const HintSetting* GetHint(PopupHintType type, Core::Models::PropertyType pType,
                                   Core::Models::AttributeType aType) const;
    };

    explicit PopupHintSettingsInstaller(const std::filesystem::path& settingsFolder);
    // Defined in the .cpp, where the accessor's type is complete, as unique_ptr needs to delete
    // it.
    ~PopupHintSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    Settings PopupHintSettings;
    PVA_THEME_FIELDS(PopupHintSettings)

private:
    // Null until InstallBindings runs. Declared after the record it refers to, so it is destroyed
    // first.
    std::unique_ptr<PopupHintUiSettings> uiSettings_;
};

} // namespace PVA::GUI
