/*
 * Builds the About sheet under a full-screen root and keeps it sized to the space below the action
 * bar. Build creates the sheet inactive and without size; UpdateLayout gives it its place and size
 * from the root's current rect, so it has to run before the sheet can fill the screen. The link's
 * click goes through OpenUrl to the callback handed in with the content.
 */
#include "menus/dropdowns/AboutApplicationDropdownMenuView.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "menus/MenuViewParts.h"
#include "shell/GuiRect.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

namespace {

using P = MenuViewParts;

// Joined straight onto the website, so it brings its own slash.
constexpr const char* SupportPath = "/support";

} // namespace

AboutApplicationDropdownMenuView& AboutApplicationDropdownMenuView::Build(engine::Scene& scene, engine::SceneObject& guiLayer, Content content)
{
    auto& root = GuiRect::Create(scene, "AboutApplicationDropdownMenu", guiLayer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& view = root.AddComponent<AboutApplicationDropdownMenuView>();
    // Moved first: from here on only view.content_ holds the version and the other values.
    view.content_ = std::move(content);
    // Both anchors sit at the top left corner, so the size delta set later is the sheet's full
    // size, not a margin.
    auto& sheet = GuiRect::Create(scene, "Menu", root, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    view._dropdownRect = engine::ObjectHandle(&sheet);
    view._backgroundImage = P::Fill(sheet, P::Background);
    const float inset = P::Px(16);
    P::Label(P::TopRow(scene, "Title", sheet, P::Px(24), P::Px(36), inset), "Pavox", P::Px(24), P::TextColor);
    P::Label(P::TopRow(scene, "Version", sheet, P::Px(64), P::Px(24), inset), "Version " + view.content_.Version, P::Px(14), P::MutedText);
    auto& about = P::Label(P::TopRow(scene, "Text", sheet, P::Px(104), P::Px(72), inset),
                           "Your phone as a remote control for your desktop: pages of controls you arrange yourself, saved back to the desktop.",
                           P::Px(16), P::TextColor, engine::TextAnchor::UpperLeft);
    about.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    auto& link = P::TopRow(scene, "Support", sheet, P::Px(192), P::Px(48), inset);
    view.link_ = P::TextButton(scene, link, "Support page", P::FieldColor).second;
    view.click_ = view.link_->OnClick.Subscribe([&view] { view.OpenUrl(); });
    sheet.SetActive(false);
    return view;
}

MenuLayerViewParts AboutApplicationDropdownMenuView::Parts() const { return {_dropdownRect, _backgroundImage, {}, {}}; }

// With a root 800 high and a bar of 56 the sheet gets 744.
float AboutApplicationDropdownMenuView::CalculateYOfAboutMenu() const { return Owner().Transform().GetRect().height - content_.ActionBarHeight; }

void AboutApplicationDropdownMenuView::UpdateLayout()
{
    if (auto* sheet = _dropdownRect.Get()) {
        const float width = Owner().Transform().GetRect().width;
        auto& rect = sheet->Transform();
        // The pivot is the sheet's top left corner and y grows upwards, so the negative value
        // moves it down below the bar.
        rect.SetAnchoredPosition({0, -content_.ActionBarHeight});
        rect.SetSizeDelta({width, CalculateYOfAboutMenu()});
    }
}

void AboutApplicationDropdownMenuView::OpenUrl() const
{
    // Calling an empty std::function would throw, so without a callback the tap does nothing.
    if (content_.OpenUrl) {
        content_.OpenUrl(content_.Website + SupportPath);
    }
}

} // namespace PVA::GUI
