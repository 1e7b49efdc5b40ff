#pragma once

// An icon picker over a library of generated icons, built in a scene: its theme records (4 columns),
// the sheet and its menu controller, with the widget's icon image and colour held by a control.
#include "engine/scene/SceneObject.h"
#include "foundation/assets/IconsBundleProvider.h"
#include "foundation/assets/SvgIconBundle.h"
#include "shell/iconpicker/AppIconPickerMenuController.h"
#include "shell/iconpicker/AppIconPickerMenuView.h"
#include "shell/iconpicker/AppIconPickerMenuViewBuilder.h"
#include "toolkit/theme/AppIconPickerMenuUiSettings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace pva_test {

// `count` icons named icon_000.svg ... in a folder of their own, written once per folder.
inline PVA::Core::Utils::SvgIconBundle IconLibrary(const std::filesystem::path& folder, int count)
{
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "icon_%03d.svg", i);
        const auto file = folder / name;
        if (!std::filesystem::exists(file)) {
            std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><path d=\"M4 4h16v16H4z\"/></svg>";
        }
    }
    return PVA::Core::Utils::SvgIconBundle::Load(folder);
}

struct IconPickerStack {
    static PVA::GUI::AppIconPickerMenuSettingsInstaller::IconsPanelSettings Panel()
    {
        PVA::GUI::AppIconPickerMenuSettingsInstaller::IconsPanelSettings panel;
        panel.ContentSpacing = {8, 8};
        panel.Columns = 4;
        return panel;
    }
    static PVA::GUI::AppIconPickerMenuSettingsInstaller::IconViewSettings IconView()
    {
        PVA::GUI::AppIconPickerMenuSettingsInstaller::IconViewSettings view;
        view.DefaultIconColor = {0.9f, 0.9f, 0.9f, 1};
        view.BackgroundColor = {0.17f, 0.185f, 0.21f, 1};
        view.BackgroundSelectedColor = {0.25f, 0.6f, 1, 1};
        view.IconSize = {48, 48};
        view.SelectedBorderRadius = 3;
        return view;
    }

    IconPickerStack(engine::Scene& scene, engine::SceneObject& parent, PVA::Core::Utils::SvgIconBundle library)
        : icons(std::move(library)), view(PVA::GUI::AppIconPickerMenuViewBuilder::Build(scene, parent, 0, 400, settings))
    {
    }

    // The menu over this stack with the sources a test gives (the icons are filled in).
    std::unique_ptr<PVA::GUI::AppIconPickerMenuController> Menu(PVA::GUI::AppIconPickerMenuController::Sources sources)
    {
        view.MenuRect.Get()->SetActive(true);
        return std::make_unique<PVA::GUI::AppIconPickerMenuController>(view, settings, std::move(sources));
    }
    PVA::GUI::AppIconPickerMenuController::Sources Sources()
    {
        return PVA::GUI::AppIconPickerMenuController::Sources{icons, nullptr, {}, {}, {}, [] { return 400.0f; }, [] { return 600.0f; }};
    }

    PVA::GUI::AppIconPickerMenuSettingsInstaller::IconsPanelSettings panel = Panel();
    PVA::GUI::AppIconPickerMenuSettingsInstaller::IconViewSettings iconView = IconView();
    PVA::GUI::AppIconPickerMenuUiSettings settings{panel, iconView};
    PVA::Core::Utils::IconsBundleProvider icons;
    PVA::GUI::AppIconPickerMenuView& view;
};

} // namespace pva_test
