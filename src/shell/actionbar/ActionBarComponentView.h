#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TextAnchor.h"
#include "engine/scene/text/FontFace.h"
#include "engine/scene/Vector2.h"
#include "toolkit/theme/ActionBarSettingsInstaller.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class SvgImage;
struct SvgIcon;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiInputField;
class UiLabel;

// One component of the action bar: an icon, the title or one of the two inputs. Every setter leaves
// the view alone when the part it needs is missing.
class ActionBarComponentView final : public engine::Component {
public:
    using Record = ActionBarSettingsInstaller::UiComponentSettings;
    using TextChanged = std::function<void(const std::string&)>;
    using Tapped = std::function<void(ActionBarComponentView&)>;

    // How long typing must pause before the text-changed callback hears of it.
    static constexpr auto InputDebounce = std::chrono::milliseconds(500);

    std::unique_ptr<engine::Component> Clone() const override;

    ActionBarComponentType Type = ActionBarComponentType::LeftMenuIcon;
    engine::Handle<UiLabel> Label;
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::SvgImage> Svg;
    engine::Handle<Button> Click;
    // The title and search inputs' field; its label is `Label`.
    engine::Handle<UiInputField> Input;

    const Record* Model() const { return model_; }
    void SetModel(const Record& record) { model_ = &record; }
    void SetActive(bool on);
    void SetSize(engine::Vector2 size);
    void SetColor(engine::Color colour);
    // The title keeps to one line: set up to a fifth smaller, then cut with an ellipsis, when too
    // long for its width.
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }
    void SetTextAlignment(engine::TextAnchor alignment);
    void SetFontSize(std::int32_t size);
    // A font file of the theme ("DejaVuSans-Bold.ttf") and a style, on the label.
    void SetFont(const std::string& font, engine::FontStyle style);
    void SetInteractable(bool interactable);
    // Shows the vector image with the icon, the bitmap hidden.
    void SetIconSvg(std::shared_ptr<const engine::SvgIcon> icon);
    // Shows the bitmap image with the sprite, the vector image hidden.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);

    // The input's text as code sets it: no text-changed callback hears of it.
    void SetInputFieldText(const std::string& text);
    const std::string& InputText() const { return input_; }
    void ClearInput() { SetInputFieldText({}); }
    void SetPlaceholderText(const std::string& text) { placeholder_ = text; }
    const std::string& PlaceholderText() const { return placeholder_; }
    // A user's edit of the input: the callback gets the last text once typing pauses.
    void OnUserEdited(const std::string& text);
    // Hears the field's edits as a user's (call once the field is set).
    void AttachInput(UiInputField& field);
    // The input takes the keyboard focus a number of frames later (the bar is laid out first).
    void SetInputFocus();
    static constexpr int FocusDelayFrames = 10;
    // Replaces the text-changed callback.
    void SubscribeToInputTextChange(TextChanged callback);
    void ClearInputTextChange();

    // App and widget icons only: the button's click calls the callback with this view.
    void SubscribeToUserInputTapEvent(Tapped callback);
    void ClearSubscribers();

private:
    void ShowText();

    const Record* model_ = nullptr;
    std::string text_;
    std::int32_t fontSize_ = 0;
    std::string input_;
    std::string placeholder_;
    TextChanged textChanged_;
    engine::Subscription debounce_;
    engine::Subscription tap_;
    engine::Subscription edits_;
    engine::Subscription focus_;
};

} // namespace PVA::GUI
