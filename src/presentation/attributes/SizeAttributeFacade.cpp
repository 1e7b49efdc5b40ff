/*
 * Applies one size attribute to whatever its property describes: Draw picks a branch by property
 * type and writes to the target object, a component on it or the model. Border widths, corner
 * radii and state insets are scaled by the display density here, while font sizes, paddings and
 * track values are passed on unscaled. The icon's inset is worked out from its parent's rectangle,
 * so it is the one case drawn again when the outer size changes.
 */
#include "presentation/attributes/SizeAttributeFacade.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "foundation/logging/ILogger.h"
#include "foundation/utils/EnumText.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/ToggleModel.h"
#include "model/controls/kinds/TrackReader.h"
#include "model/values/AttributeValue.h"
#include "model/values/GSize.h"
#include "presentation/text/ITextExtensions.h"
#include "presentation/controlviews/TrackPropertyView.h"
#include "presentation/views/ControlView.h"
#include "presentation/views/ControlViewTemplates.h"
#include "presentation/views/CornerSprites.h"
#include "toolkit/gui/ripple/UIBorder.h"

#include <algorithm>

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

namespace {

// Moves the four edges inwards by v; the upper offset is negative because offsets count from the
// anchors. With anchors stretched over a 100 by 60 parent, 10 leaves 80 by 40.
void Inset(engine::RectTransform& rect, float v)
{
    rect.SetOffsetMin({v, v});
    rect.SetOffsetMax({-v, -v});
}

} // namespace

SizeAttributeFacade::SizeAttributeFacade(std::shared_ptr<Core::Models::IAttribute> attribute, std::shared_ptr<Core::Models::IProperty> property,
                                         engine::SceneObject* attributeObject, Core::Services::ILogger* logger)
    : AttributeFacade(std::move(attribute), std::move(property), attributeObject), logger_(logger)
{
    InstallParentPropertyHook();
}

float SizeAttributeFacade::GetAttributeValue() const
{
    const auto shown = StateAwareAttribute(AttributeType::Size);
    // A missing attribute counts as 0. The number is made whole before it is scaled: 5 at a
    // density of 2.5 gives 12.5.
    return static_cast<float>(shown ? shown->ParseInt() : 0) * Core::AndroidMetrics::Density();
}

// Needs both a property and an attribute. The target may be null: the branches that draw on it
// test it themselves, while the group and padding cases write to the model and need none.
void SizeAttributeFacade::Draw()
{
    if (!Property() || !Attribute()) {
        return;
    }
    const auto& holder = Attribute()->GetValue();
    // Of a GSize only the width is used; any other value, or none, falls back to the attribute's
    // whole number.
    const auto size = holder ? holder->Value.As<Core::Models::GSize>() : std::nullopt;
    const float w = size ? size->width : static_cast<float>(Attribute()->ParseInt());
    const float density = Core::AndroidMetrics::Density();
    engine::SceneObject* target = Target();
    const auto control = Control();
    switch (Property()->GetPropertyType()) {
    case PropertyType::Border: {
        // A border without a target is logged, whereas the other cases skip a missing target
        // silently. The control may be missing too, which leaves its type blank in the message.
        if (!target) {
            if (logger_) {
                logger_->LogError("_attributeObject is null ControlType: " +
                                  (control ? Core::Models::EnumText(control->GetControlType()) : std::string()));
            }
            return;
        }
        if (auto* border = target->GetComponent<UIBorder>()) {
            const float width = w * density;
            // A width of 0 hides the border object, yet SetSize still runs, so the component does
            // not keep the old width. The frame is fitted last, once the new width is in place.
            target->SetActive(width > 0);
            border->SetSize(width);
            if (const auto* view = target->GetComponentInParent<ControlView>(true)) {
                ControlViewTemplates::FitBorderFrame(*view);
            }
        }
        return;
    }
    case PropertyType::Corner:
        // The background's round corners, in density-independent units like the other sizes.
        if (auto* image = target ? target->GetComponent<engine::Image>() : nullptr; image && CornerSprites::IsPlainOrRounded(image->GetSprite().get())) {
            // Only a plain or already rounded sprite gets this far, so any other picture on the
            // image is kept.
            auto sprite = CornerSprites::Rounded(w * density);
            // The type is chosen before the sprite is moved away, as the pointer can no longer be
            // tested afterwards.
            image->SetType(sprite ? engine::Image::Type::Sliced : engine::Image::Type::Simple);
            image->SetSprite(std::move(sprite));
            if (const auto* view = target->GetComponentInParent<ControlView>(true)) {
                ControlViewTemplates::FitBorderFrame(*view);
            }
        }
        return;
    case PropertyType::Text:
        if (target) {
            ITextExtensions::GetTextAttribute(target, true)->SetFontSize(w);
        }
        return;
    case PropertyType::Group:
        if (const auto group = std::dynamic_pointer_cast<Core::Models::RadioButtonGroupModel>(Property()->GetParent())) {
            // Nothing is drawn here: the value holder goes unchanged to the group's model, as the
            // text size for its radio buttons.
            group->SetRadiobuttonPropertyValue(PropertyType::Text, AttributeType::Size, holder);
        }
        return;
    case PropertyType::Padding: {
        // Follows the control to its switch panel, the panel's padding and that padding's size; a
        // missing link ends the case with nothing written. The number serves as width and height
        // alike: 4 becomes GSize(4, 4).
        const auto toggle = std::dynamic_pointer_cast<Core::Models::ToggleModel>(control);
        const auto panel = toggle ? toggle->GetSwitchPanel() : nullptr;
        const auto padding = panel ? panel->GetProperty(PropertyType::Padding) : nullptr;
        if (const auto panelSize = padding ? padding->GetAttribute(AttributeType::Size) : nullptr) {
            panelSize->SetValue(std::make_shared<Core::Models::AttributeValue>(Core::Models::GSize(w, w)), true);
        }
        return;
    }
    case PropertyType::Icon: {
        if (!target || !target->Parent()) {
            return;
        }
        const engine::Rect parent = target->Parent()->Transform().GetRect();
        engine::RectTransform& rect = target->Transform();
        // Anchors on the parent's corners turn the offsets that Inset sets into distances from the
        // parent's edges.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        const float percent = static_cast<float>(Attribute()->ParseInt());
        // 100 percent is half the parent's shorter side. In a 200 by 80 parent, 50 gives 0.5 * 40
        // = 20 from each edge and leaves 160 by 40.
        Inset(rect, percent / 100 * (std::min(parent.width, parent.height) * 0.5F));
        return;
    }
    case PropertyType::Track:
        if (auto* track = target ? target->GetComponent<TrackPropertyView>() : nullptr) {
            // The number is cut to a whole one, 3.7 to 3, and without a control the track counts
            // as horizontal.
            track->Draw(static_cast<int>(w), control ? Core::Models::TrackReader::GetOrientation(*control) : Core::Models::Orientation::Horizontal);
        }
        return;
    case PropertyType::State0:
    case PropertyType::State1:
        if (target) {
            // GetAttributeValue replaces w here: it reads the state shown and has the density in
            // it already, so scaling it again would double the effect.
            Inset(target->Transform(), GetAttributeValue());
        }
        return;
    default:
        return;
    }
}

void SizeAttributeFacade::OnOuterSizeChange()
{
    if (Property() && Property()->GetPropertyType() == PropertyType::Icon) {
        Draw();
    }
}

} // namespace PVA::GUI
