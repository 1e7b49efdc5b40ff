/*
 * Builds the hidden settings sheet, a heading and one row for the dimming delay, and returns
 * handles to it; SettingsMenu later fills the entry and listens to it.
 */
#include "menus/SettingsMenuView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

namespace PVA::GUI {

using P = MenuViewParts;

SettingsMenuView SettingsMenuView::Build(engine::Scene& scene, engine::SceneObject& parent, float topInset)
{
    SettingsMenuView view;
    // Stretched over its parent, the screen, so a turn lays it out again.
    auto& sheet = GuiRect::Create(scene, "SettingsMenu", parent, {0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    sheet.SetActive(false);
    view.LayerParts.Panel = sheet.GetHandle();
    view.LayerParts.Background = P::Fill(sheet, P::Background);
    view.DropdownRect = sheet.GetHandle();

    // The heading covers 16 to 40 dp below the inset and the row 48 to 112, which leaves 8 between
    // them.
    auto& section = P::TopRow(scene, "Section", sheet, topInset + P::Px(16), P::Px(24), P::Px(16));
    P::Label(section, "Screen", P::Px(14), P::Accent);
    auto& row = P::TopRow(scene, "FadeTime", sheet, topInset + P::Px(48), P::Px(64), P::Px(16));
    P::Fill(row, P::RowColor);
    // The caption ends 136 dp short of the row's right edge (152 less its own offset of 16); the
    // entry begins 132 short of it (120 wide plus a margin of 12), so 4 stay between them.
    auto& caption = GuiRect::Create(scene, "Caption", row, {0, 0}, {1, 1}, {0, 0.5f}, {P::Px(16), 0}, {-P::Px(16 + 120 + 16), 0});
    P::Label(caption, "Dim the screen after, in seconds", P::Px(16), P::TextColor);
    auto& entry = GuiRect::Create(scene, "Entry", row, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-P::Px(12), 0}, {P::Px(120), P::Px(44)});
    view.FadeTimeInputField = P::InputField(scene, entry, P::Px(18), engine::TextAnchor::MiddleCenter);
    return view;
}

} // namespace PVA::GUI
