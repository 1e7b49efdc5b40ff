/*
 * Adds tab behaviour to a button whose parent is a tabs facade and draws the frame that marks a
 * chosen button. EnableBorder decides on the frame for tabs, while MarkChosen can also be called
 * directly. frameLent_ records that this facade switched the frame on, so that it is switched off
 * again before the view is given up.
 */
#include "presentation/controls/ButtonFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/SceneObject.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/TabModel.h"
#include "model/controls/kinds/TabsModel.h"
#include "presentation/controls/TabsFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/views/ControlViewTemplates.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/theme/ColorContrast.h"
#include "toolkit/theme/ThemeRules.h"

#include <optional>

namespace PVA::GUI {

namespace {

constexpr engine::Color Accent{0.31f, 0.76f, 0.97f, 1};
constexpr engine::Color Dark{0.043f, 0.102f, 0.141f, 1};

// Null when the view, its border object or the UIBorder on it is missing; EnableBorder treats that
// as a border without width.
UIBorder* BorderOf(const ControlView* view)
{
    auto* object = view ? view->BorderProp.Get() : nullptr;
    return object ? object->GetComponent<UIBorder>() : nullptr;
}

// Empty when the property, its colour attribute, the value or a colour inside it is missing;
// MarkChosen then keeps the accent.
std::optional<engine::Color> BackgroundOf(const Core::Models::ControlModel& button)
{
    const auto property = button.GetProperty(Core::Models::PropertyType::Background);
    const auto attribute = property ? property->GetAttribute(Core::Models::AttributeType::Color) : nullptr;
    const auto value = attribute ? attribute->GetValue() : nullptr;
    return value ? value->Value.As<engine::Color>() : std::nullopt;
}

} // namespace

std::shared_ptr<ControlFacade> ButtonFacade::GetFacadeToDrawGridOnSelect() const
{
    const auto tabs = std::dynamic_pointer_cast<TabsFacade>(Parent());
    if (!tabs) {
        return ControlFacade::GetFacadeToDrawGridOnSelect();
    }
    const auto model = std::dynamic_pointer_cast<Core::Models::TabsModel>(tabs->Control());
    // When the tabs model has no panel for this button the result is null, not the base class's
    // choice.
    const auto panel = model ? model->ChoosePanel(Control()) : nullptr;
    return panel ? ControlFacade::Of(*panel) : nullptr;
}

void ButtonFacade::EnableBorder(bool enable)
{
    ControlFacade::EnableBorder(enable);
    if (!std::dynamic_pointer_cast<TabsFacade>(Parent())) {
        return;
    }
    // A tab whose layout gives its border a width is marked by that border.
    const auto* border = BorderOf(GetControlView());
    // A border of width 2 makes this MarkChosen(false), which also takes back a frame shown
    // earlier; with width 0 the frame simply follows enable.
    MarkChosen(enable && !(border && border->GetBorderSize(UIBorder::BorderSide::All) > 0));
}

void ButtonFacade::MarkChosen(bool chosen)
{
    ControlView* view = GetControlView();
    // Without a view the call counts as not chosen, so frameLent_ does not stay set.
    if (!chosen || !view) {
        TakeBackFrame();
        return;
    }
    // The accent, or a dark frame on a button of about the accent's own colour.
    const auto ground = BackgroundOf(*Control());
    const bool onAccent = ground && ColorContrast::Ratio(Accent, *ground) < ColorContrast::MarkMinimum;
    engine::Image& frame = Frame(*view);
    frame.SetColor(onAccent ? Dark : Accent);
    frame.Owner().SetActive(true);
    frameLent_ = true;
}

engine::Image& ButtonFacade::Frame(ControlView& view) const
{
    // Searched by name first, since adding one at each call would pile up frames on the view.
    engine::Image* frame = ControlViewTemplates::FindMark(view, ChosenTabFrameName);
    if (!frame) {
        frame = &ControlViewTemplates::AddMark(view, ChosenTabFrameName);
    }
    // The pooled view keeps the frame; the background's corners may differ by now.
    engine::SceneObject* ground = view.BackgroundProp.Get();
    ControlViewTemplates::OutlineAlongCorners(*frame, ground ? ground->GetComponent<engine::Image>() : nullptr, ThemeRules::Px(ChosenTabFrameDp));
    return *frame;
}

void ButtonFacade::TakeBackFrame()
{
    if (!frameLent_) {
        return;
    }
    // Cleared before the view is fetched, so the flag is reset even when there is no view any
    // more.
    frameLent_ = false;
    if (ControlView* view = GetControlView()) {
        if (engine::Image* frame = ControlViewTemplates::FindMark(*view, ChosenTabFrameName)) {
            frame->Owner().SetActive(false);
        }
    }
}

void ButtonFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // The view goes back to the pool without the frame it was lent.
    TakeBackFrame();
    // The base comes last because TakeBackFrame still needs the view.
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
