#include "shell/actionbar/ActionBarViewBuilder.h"

#include "engine/scene/Image.h"
#include "engine/scene/SvgImage.h"
#include "foundation/utils/EnumText.h"
#include "shell/GUIView.h"
#include "shell/GuiRect.h"
#include "shell/actionbar/ActionBarComponentView.h"
#include "shell/actionbar/ActionBarView.h"
#include "shell/hints/HintTrigger.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/input/UiInputField.h"

#include <array>

namespace PVA::GUI {
namespace {

using Type = ActionBarComponentType;
using Handler = void (GUIView::*)() const;

struct ComponentSpec {
    Type type;
    Handler click;  // null: no layer handler (the controller answers taps on the two widget icons)
    const char* hint = nullptr;  // the hint file's key a held finger shows, where it has one
};

// The bar's components in the order every redraw pass walks them.
constexpr std::array Specs{
    ComponentSpec{Type::LeftMenuIcon, &GUIView::OnLeftMenuClick},
    ComponentSpec{Type::ExitEditorIcon, &GUIView::OnBackButtonClick},
    ComponentSpec{Type::AppIcon, nullptr},
    ComponentSpec{Type::WidgetIcon, nullptr, "ActionBar_WidgetIcon"},
    ComponentSpec{Type::WidgetSvgIcon, nullptr},
    ComponentSpec{Type::Title, &GUIView::OnTitleClick},
    ComponentSpec{Type::TitleInput, nullptr},
    ComponentSpec{Type::SearchInput, nullptr},
    ComponentSpec{Type::UndoIcon, &GUIView::OnUndoClick, "ActionBar_Undo"},
    ComponentSpec{Type::RedoIcon, &GUIView::OnRedoClick, "ActionBar_Redo"},
    ComponentSpec{Type::AcceptMenuIcon, &GUIView::OnAcceptClick, "ActionBar_Accept"},
    ComponentSpec{Type::SearchIcon, &GUIView::OnSearchClick, "ActionBar_Search"},
    ComponentSpec{Type::CancelIcon, &GUIView::OnCancelClick},
    ComponentSpec{Type::RightMenuIcon, &GUIView::OnRightMenuClick},
    ComponentSpec{Type::RightMenuEditorIcon, &GUIView::OnRightMenuClick},
};

bool HasText(Type type) { return type == Type::Title || type == Type::TitleInput || type == Type::SearchInput; }

} // namespace

ActionBarView& ActionBarViewBuilder::Build(engine::Scene& scene, GUIView& layer)
{
    // Full width at the top; the controller sets the height.
    auto& bar = GuiRect::Create(scene, "ActionBar", layer.Owner(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& view = bar.AddComponent<ActionBarView>();
    view.Background = bar.AddComponent<engine::Image>();
    for (const auto& spec : Specs) {
        const std::string name = Core::Models::EnumText(spec.type);
        auto& object = GuiRect::Create(scene, name.c_str(), bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 0});
        auto& component = object.AddComponent<ActionBarComponentView>();
        component.Type = spec.type;
        // Transparent: it takes the component's taps.
        object.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
        if (HasText(spec.type)) {
            auto& label = GuiRect::Create(scene, "Label", object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).AddComponent<UiLabel>();
            label.SetRaycastTarget(false);
            component.Label = label;
            if (spec.type != Type::Title) {
                auto& field = object.AddComponent<UiInputField>();
                field.SetTextComponent(&label);
                component.AttachInput(field);
            }
        } else {
            // A square icon centred in the component, so a wide touch target keeps its shape.
            auto& icon = GuiRect::Create(scene, "Icon", object, {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            auto& svg = icon.AddComponent<engine::SvgImage>();
            svg.SetRaycastTarget(false);
            component.Svg = svg;
            if (spec.type == Type::AppIcon || spec.type == Type::WidgetIcon) {
                // The layout's (or the widget's) stored image, when it has one, in place of the vector icon.
                auto& bitmap = GuiRect::Create(scene, "Bitmap", object, {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                auto& image = bitmap.AddComponent<engine::Image>();
                image.SetRaycastTarget(false);
                bitmap.SetActive(false);
                component.Image = image;
            }
        }
        if (spec.click || spec.type == Type::AppIcon || spec.type == Type::WidgetIcon) {
            auto& button = object.AddComponent<Button>();
            component.Click = button;
            if (spec.click) {
                view.Clicks.Add(button.OnClick.Subscribe([&layer, click = spec.click] { (layer.*click)(); }));
            }
        }
        if (spec.hint) {
            object.AddComponent<HintTrigger>().HitKey = spec.hint;
        }
        view.Components.emplace_back(&component);
    }
    return view;
}

} // namespace PVA::GUI
