/*
 * Declares the records that describe the action bar and the installer that loads and binds them.
 * Bar holds the values of the bar as a whole, and Components holds the labels, the icons and the
 * texts per state. Each record lists its fields in PVA_THEME_FIELDS, next to the members
 * themselves. The constructor fills the records from the settings folder, so they are ready before
 * InstallBindings uses them.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/ShellThemeEnums.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class ActionBarUiSettings;

// The action bar's look and components; binds its records for the GUI shell's accessor.
class ActionBarSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "ActionBarSettingsInstaller.json";

    // The fields of a bar component, shared by the icon and the label components.
#define PVA_UI_COMPONENT_FIELDS                                                                                      \
    Name, ShowIn, Order, OrderDisable, WidthPx, WidthStretch, HeightPx, HeightStretch, Color, ColorInheritFromGlobal, \
        Alignment
    struct BarSettings {
        float HeightPx = 0;
        engine::Color Color;
        float ComponentSpacing = 0;
        PVA_THEME_FIELDS(HeightPx, Color, ComponentSpacing)
    };
    // A new field has to be added in three places: as a member, in the list below and in
    // PVA_UI_COMPONENT_FIELDS, which the icon and label records use.
    struct UiComponentSettings {
        ActionBarComponentType Name = ActionBarComponentType::LeftMenuIcon;
        std::vector<ActionBarStateType> ShowIn;
        std::int32_t Order = 0;
        bool OrderDisable = false;
        std::int32_t WidthPx = 0;
        bool WidthStretch = false;
        std::int32_t HeightPx = 0;
        bool HeightStretch = false;
        engine::Color Color;
        bool ColorInheritFromGlobal = false;
        ActionBarComponentAlignment Alignment = ActionBarComponentAlignment::Left;
        PVA_THEME_FIELDS(Name, ShowIn, Order, OrderDisable, WidthPx, WidthStretch, HeightPx, HeightStretch, Color,
                         ColorInheritFromGlobal, Alignment)
    };
    // The list names the inherited fields again, followed by the icon's own.
    struct IconSettings : UiComponentSettings {
        ThemeSprite Sprite;
        PVA_THEME_FIELDS(PVA_UI_COMPONENT_FIELDS, Sprite)
    };
    struct LabelSettings : UiComponentSettings {
        std::int32_t FontSizePx = 0;
        float LetterSpacing = 0;
        ThemeFont Font;
        float InputLeftMargin = 0;
        PVA_THEME_FIELDS(PVA_UI_COMPONENT_FIELDS, FontSizePx, LetterSpacing, Font, InputLeftMargin)
    };
    // Pairs one bar state with its title text and search placeholder; both texts start empty.
    struct StateCustomText {
        ActionBarStateType State = ActionBarStateType::Default;
        std::string Text;
        std::string SearchPlaceholderText;
        PVA_THEME_FIELDS(State, Text, SearchPlaceholderText)
    };
    struct BarComponentsSettings {
        std::vector<LabelSettings> Labels;
        std::vector<IconSettings> Icons;
        // The type is written with its outer class because the member has the same name and would
        // otherwise hide it.
        std::vector<ActionBarSettingsInstaller::StateCustomText> StateCustomText;
        PVA_THEME_FIELDS(Labels, Icons, StateCustomText)
    };

    explicit ActionBarSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~ActionBarSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    // Declared before uiSettings_, so both records outlive the object built from them.
    BarSettings Bar;
    BarComponentsSettings Components;
    PVA_THEME_FIELDS(Bar, Components)

private:
    // Null until InstallBindings runs; a second run replaces the object.
    std::unique_ptr<ActionBarUiSettings> uiSettings_;
};

} // namespace PVA::GUI
