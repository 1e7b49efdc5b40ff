#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectOffset.h"
#include "model/enums/InteractableComponentStateType.h"
#include "toolkit/theme/ThemeEnums.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgIcon;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiLabel;
class UiSwitch;

// One row of a widget menu: press overlay, icon, label and, by its kind, a switch, a forward arrow,
// a value on the right, an expand arrow with a text under the label line, or only a separator line. It shows what it is given; the menu's controller decides the rest.
class DropdownMenuItemView final : public engine::Component {
public:
    using State = InteractableComponentStateType;

    static DropdownMenuItemView& Build(engine::Scene& scene, engine::SceneObject& content);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Shows the parts of the kind; only item, switch and forward rows take taps.
    void SetType(UiMenuItemType type);
    UiMenuItemType Type() const { return type_; }
    // y measured downwards from the content's top.
    void SetPosition(float y);
    void SetHeight(float height);
    // Icon `iconWidth` wide `iconLeft` in from the left (0 hides it), the label from `labelLeft`
    // to `labelRight` in from the right, and on a switch row never under the switch. After SetType.
    void SetLayout(float iconLeft, float iconWidth, float labelLeft, float labelRight);
    void SetLabel(const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing);
    void SetIcon(std::shared_ptr<const engine::SvgIcon> icon);
    void SetColors(engine::Color label, engine::Color icon, engine::Color overlay, engine::Color delimiter);
    // The value shown on the right of a secondary-label row, `right` in from the edge.
    void SetSecondaryLabel(const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing, engine::Color color,
                           float right);
    // The text an expand row shows under its label line while expanded, inset by `margin`.
    void SetDescription(const std::string& text, std::int32_t fontSize, const std::string& font, float letterSpacing, engine::Color color,
                        const engine::RectOffset& margin);
    // Shows or hides the description and turns the arrow down or back; the height is the caller's.
    void SetExpanded(bool expanded);
    bool IsExpanded() const { return expanded_; }
    const std::string& SecondaryText() const;
    const std::string& DescriptionText() const;
    engine::Color LabelColor() const;
    // The description's lines as laid out at its width (its text's lines before any layout).
    int DescriptionLineCount() const;
    // The switch's look only; its subscribers are not told.
    void SetSwitchState(State state);

    void SubscribeToClick(std::function<void(DropdownMenuItemView&)> callback);
    void SubscribeToSwitchStateChange(std::function<void(DropdownMenuItemView&, State)> callback);
    void ClearAllSubscription();

    const std::string& Text() const;
    Button* RowButton() const { return button_.Get(); }
    UiSwitch* Switch() const { return switch_.Get(); }

private:
    float LabelRightEnd(float labelRight) const;

    engine::Handle<Button> button_;
    engine::Handle<engine::Image> overlay_;
    engine::Handle<engine::SvgImage> icon_;
    engine::Handle<UiLabel> label_;
    engine::Handle<UiSwitch> switch_;
    engine::Handle<engine::SvgImage> forward_;
    engine::Handle<engine::Image> delimiter_;
    engine::Handle<UiLabel> secondary_;
    engine::Handle<UiLabel> description_;
    bool expanded_ = false;
    UiMenuItemType type_ = UiMenuItemType::ItemDefault;
    engine::Subscription click_;
    engine::Subscription switchChange_;
};

} // namespace PVA::GUI
