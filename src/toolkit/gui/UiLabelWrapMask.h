#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace PVA::GUI {

class UiLabel;

// Cuts its label's text to fit and marks the cut: one line that does not wrap is cut at its width;
// wrapped lines overflowing the height are cut at the last line that fits, two frames running,
// once the layout has settled.
class UiLabelWrapMask : public engine::Component {
public:
    UiLabelWrapMask() = default;
    UiLabelWrapMask(const UiLabelWrapMask& other)
        : engine::Component(other), _enable(other._enable), _label(other._label)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiLabelWrapMask>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    void OnEnable() override { ApplyMask(); }

    void ApplyMask();
    void Enable();
    void Disable();

    bool _enable = true;
    engine::Handle<UiLabel> _label;

private:
    void ApplyHorizontal(UiLabel& label);
    void ApplyVertical();

    engine::Subscription _textChanged;
    engine::Subscription _fontSizeChanged;
    engine::Subscription _verticalJob;
};

} // namespace PVA::GUI
