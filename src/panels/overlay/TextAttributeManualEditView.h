#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiInputField;

// The editor overlay's one-line field for a text attribute typed by hand. It sits at the foot of
// the overlay, just above the soft keyboard, so the controls at the top of the grid, whose caption
// is being typed, stay in sight. Main thread only.
class TextAttributeManualEditView final : public engine::Component {
public:
    // The focus waits for the overlay to be laid out, so the keyboard opens over the field's place.
    static constexpr int FocusDelayFrames = 10;

    static TextAttributeManualEditView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Shows the field holding `initialValue`; each end of an edit hands its text to
    // `onSubmitValue`, but for a cancel, which leaves the attribute as it was.
    void EnablePanel(const std::string& initialValue, std::function<void(const std::string&)> onSubmitValue);
    void DisablePanel();
    bool IsShown() const;

    UiInputField& Input() const { return *_input; }

    void Update() override;

private:
    void Layout();
    // Stands the field on the keyboard's top edge (the tool bar's when none is shown).
    void FollowKeyboard();

    UiInputField* _input = nullptr;
    engine::Subscription endEdit_;
    engine::Subscription focus_;
    int framesSincePoll_ = 0;
};

} // namespace PVA::GUI
