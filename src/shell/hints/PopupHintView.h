#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "toolkit/theme/PopupHintModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class ITransitionAnimation;
class PopupHintUiSettings;
class UiLabel;

// The popup hint's titled panel: laid out by the theme once, then sized by each hint's model; it
// fades in and out. Main thread only.
class PopupHintView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PopupHintView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetModel(const PopupHintModel& model);
    void Show();
    void Hide(std::function<void()> onComplete);
    const std::optional<PopupHintModel>& Model() const { return model_; }
    // The text with every '|' as a line break.
    static std::string TransformText(std::string text);

    const PopupHintUiSettings* Settings = nullptr;
    engine::Handle<engine::Image> Background;
    engine::Handle<UiLabel> Title;
    engine::Handle<UiLabel> Message;

private:
    void SetUp();
    // From its authored place down the screen to the first place that covers no text shown on
    // the screens beneath (a heading, a link); the authored place when there is none.
    void PlaceClearOfText();

    std::optional<PopupHintModel> model_;
    ITransitionAnimation* animation_ = nullptr;
    bool isSetUp_ = false;
};

} // namespace PVA::GUI
