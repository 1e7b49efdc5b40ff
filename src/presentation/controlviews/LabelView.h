#pragma once

#include "presentation/views/ControlView.h"

namespace engine {
class ContentSizeFitter;
class ScrollRect;
class Text;
} // namespace engine

namespace PVA::GUI {

// A control view with a text that can move into a scroll view of its own.
class LabelView : public ControlView {
public:
    using ControlView::ControlView;
    LabelView(const LabelView& other) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LabelView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::ObjectHandle TextProp;
    engine::Handle<engine::ScrollRect> TextScroll;

    engine::SceneObject* GetTargetObject(Core::Models::PropertyType property, Core::Models::AttributeType attribute) const override;
    void ResetTextViewToDefault() override;
    void EnableTextViewScroll() override;
    void EnableTextScroll(bool enable) override;
    // The text back in place, for a view that holds the label as a part of itself.
    void CompositionDispose() { ResetTextViewToDefault(); }
    // The template's text with its label and fitter: the view's first reset then looks nothing up.
    void SetText(engine::SceneObject& text, engine::Text& label, engine::ContentSizeFitter& fitter);
    // The caption's inset from the view's sides, canvas units: a reset puts the text back there.
    float TextPadding = 0;
    // More room at the text's left, past the padding, for a part of the kind drawn there.
    float TextIndent = 0;
    // A new indent, applied at once while the text is in its place (not scrolling).
    void SetTextIndent(float indent);
    // Puts the text in its place: in from every side by the padding, and from the left by the
    // indent too, so a caption aligned to an edge stays on the body, clear of a border.
    void InsetText(engine::SceneObject& text) const;

private:
    // The text's fitter and label, found once: a pooled view is reset at every return, and each
    // lookup casts over all the text's components.
    engine::Handle<engine::ContentSizeFitter> textFitter_;
    engine::Handle<engine::Text> textLabel_;
};

} // namespace PVA::GUI
