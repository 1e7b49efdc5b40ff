/*
 * Moves a label's text between two places: under the property object, stretched to it with insets,
 * or inside the scroll view as its content. EnableTextViewScroll moves it out and
 * ResetTextViewToDefault brings it back. The two set the raycast targets, the fitter and the
 * scroll object's active flag to opposite values, so a change to one usually needs its counterpart
 * in the other.
 */
#include "presentation/controlviews/LabelView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "presentation/views/ComponentExtend.h"

namespace PVA::GUI {

using Core::Models::AttributeType;
using Core::Models::PropertyType;

void LabelView::RemapReferences(const engine::CloneMap& map)
{
    ControlView::RemapReferences(map);
    TextProp = map.Map(TextProp.Get());
    TextScroll = map.MapComponent(TextScroll.Get());
    textFitter_ = map.MapComponent(textFitter_.Get());
    textLabel_ = map.MapComponent(textLabel_.Get());
}

void LabelView::SetText(engine::SceneObject& text, engine::Text& label, engine::ContentSizeFitter& fitter)
{
    TextProp = &text;
    textLabel_ = &label;
    textFitter_ = &fitter;
}

engine::SceneObject* LabelView::GetTargetObject(PropertyType property, AttributeType attribute) const
{
    return property == PropertyType::Text ? TextProp.Get() : ControlView::GetTargetObject(property, attribute);
}

void LabelView::ResetTextViewToDefault()
{
    engine::SceneObject* text = TextProp.Get();
    if (ComponentExtend::IsDisposed(text)) {
        return;
    }
    text->SetParent(PropertyObject.Get(), false);
    auto* fitter = ComponentExtend::FindOn(text, textFitter_);
    // Without a fitter the reset ends here: the text is back under its parent, but anchors,
    // offsets and raycast flags stay as they are.
    if (!fitter) {
        return;
    }
    if (auto* label = ComponentExtend::FindOn(text, textLabel_)) {
        label->SetRaycastTarget(false);
    }
    if (engine::ScrollRect* scroll = TextScroll.Get()) {
        scroll->Owner().SetActive(false);
    }
    // The anchors set next take the text's size from its parent, which a content fitter left on
    // would contend with.
    fitter->SetEnabled(false);
    text->Transform().SetAnchorMin({0, 0});
    text->Transform().SetAnchorMax({1, 1});
    InsetText(*text);
    SetGridRaycastable(true);
}

void LabelView::InsetText(engine::SceneObject& text) const
{
    // With padding 8 and indent 20 the left inset is 28 and the other three are 8; the upper
    // offsets are negative because they run inward from the far corner.
    text.Transform().SetOffsetMin({TextPadding + TextIndent, TextPadding});
    text.Transform().SetOffsetMax({-TextPadding, -TextPadding});
}

void LabelView::SetTextIndent(float indent)
{
    if (indent == TextIndent) {
        return;
    }
    TextIndent = indent;
    engine::SceneObject* text = TextProp.Get();
    // A scrolling text has the scroll object as its parent, so only the field changes now and
    // InsetText applies it at a later reset.
    if (!ComponentExtend::IsDisposed(text) && text->Parent() == PropertyObject.Get()) {
        text->Transform().SetOffsetMin({TextPadding + TextIndent, text->Transform().OffsetMin().y});
    }
}

void LabelView::EnableTextViewScroll()
{
    engine::ScrollRect* scroll = TextScroll.Get();
    engine::SceneObject* text = TextProp.Get();
    if (!scroll || !text) {
        return;
    }
    if (auto* label = text->GetComponent<engine::Text>()) {
        label->SetRaycastTarget(true);
    }
    text->SetParent(&scroll->Owner(), false);
    scroll->SetContent(text);
    scroll->Owner().SetActive(true);
    if (auto* fitter = text->GetComponent<engine::ContentSizeFitter>()) {
        fitter->SetEnabled(true);
    }
    SetGridRaycastable(false);
}

void LabelView::EnableTextScroll(bool enable)
{
    if (engine::ScrollRect* scroll = TextScroll.Get()) {
        scroll->SetEnabled(enable);
    }
}

} // namespace PVA::GUI
