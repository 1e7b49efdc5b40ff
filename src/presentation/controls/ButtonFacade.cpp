#include "presentation/controls/ButtonFacade.h"

#include "engine/scene/SceneObject.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/TabModel.h"
#include "model/controls/kinds/TabsModel.h"
#include "presentation/controls/TabsFacade.h"
#include "presentation/views/ControlView.h"
#include "toolkit/gui/ripple/UIBorder.h"
#include "toolkit/theme/ColorContrast.h"
#include "toolkit/theme/ThemeRules.h"

#include <optional>

namespace PVA::GUI {

namespace {

constexpr engine::Color Accent{0.31f, 0.76f, 0.97f, 1};
constexpr engine::Color Dark{0.043f, 0.102f, 0.141f, 1};

UIBorder* BorderOf(const ControlView* view)
{
    auto* object = view ? view->BorderProp.Get() : nullptr;
    return object ? object->GetComponent<UIBorder>() : nullptr;
}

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
    const auto panel = model ? model->ChoosePanel(Control()) : nullptr;
    return panel ? ControlFacade::Of(*panel) : nullptr;
}

void ButtonFacade::EnableBorder(bool enable)
{
    ControlFacade::EnableBorder(enable);
    if (!enable) {
        TakeBackFrame();
        return;
    }
    auto* border = BorderOf(GetControlView());
    if (!border || !std::dynamic_pointer_cast<TabsFacade>(Parent()) || (border->GetBorderSize(UIBorder::BorderSide::All) > 0 && !frameLent_)) {
        return;
    }
    // The accent, or a dark frame on a button of about the accent's own colour.
    const auto ground = BackgroundOf(*Control());
    const bool onAccent = ground && ColorContrast::Ratio(Accent, *ground) < ColorContrast::MarkMinimum;
    border->SetColor(onAccent ? Dark : Accent);
    border->SetSize(ThemeRules::Px(ChosenTabFrameDp));
    frameLent_ = true;
}

void ButtonFacade::TakeBackFrame()
{
    if (!frameLent_) {
        return;
    }
    frameLent_ = false;
    if (auto* border = BorderOf(GetControlView())) {
        border->SetSize(0);
    }
}

void ButtonFacade::Dispose()
{
    if (IsDisposed()) {
        return;
    }
    // The view goes back to the pool without the frame it was lent.
    TakeBackFrame();
    ControlFacade::Dispose();
}

} // namespace PVA::GUI
