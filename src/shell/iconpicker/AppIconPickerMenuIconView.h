#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shell/iconpicker/AppIconPickerMenuItemViewModel.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Image;
class SvgImage;
struct SvgIcon;
} // namespace engine

namespace PVA::GUI {

class AppIconPickerMenuUiSettings;
class Button;

// One icon of the picker's grid: a rounded ground whose selected frame shows around it when the
// icon is the chosen one, and the icon over it.
class AppIconPickerMenuIconView final : public engine::Component {
public:
    using Clicked = std::function<void(AppIconPickerMenuIconView&)>;

    AppIconPickerMenuIconView() = default;
    // A copy has no click binding; its parts are mapped onto the copy.
    AppIconPickerMenuIconView(const AppIconPickerMenuIconView& other)
        : engine::Component(other), Background(other.Background), BackgroundSelected(other.BackgroundSelected), Icon(other.Icon),
          Click(other.Click)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AppIconPickerMenuIconView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> BackgroundSelected;
    engine::Handle<engine::SvgImage> Icon;
    engine::Handle<Button> Click;

    // Binds the button once; later calls only replace the click callback.
    void SubscribeToClick(Clicked callback);
    void SetModel(AppIconPickerMenuItemViewModel model) { model_ = std::move(model); }
    const std::optional<AppIconPickerMenuItemViewModel>& Model() const { return model_; }
    AppIconPickerMenuItemViewModel* MutableModel() { return model_ ? &*model_ : nullptr; }
    void SetIconSprite(std::shared_ptr<const engine::SvgIcon> sprite);
    void SetIconColor(engine::Color colour);
    void SetSize(float width, float height);
    void SetPosition(float x, float y);
    // The ground's colours for the model's state.
    void UpdateState(const AppIconPickerMenuUiSettings& settings);

private:
    std::optional<AppIconPickerMenuItemViewModel> model_;
    Clicked onClick_;
    engine::Subscription click_;
};

} // namespace PVA::GUI
