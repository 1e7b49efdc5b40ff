/*
 * Holds the scene parts of the dialog as handles and offers them to the code that drives it:
 * setters take sizes, texts and colours, the SubscribeTo methods take the button callbacks, and
 * getters hand out the parts. Shadow and corner settings go straight to ground_, which also owns
 * the background. Typed or picked text is not stored here but in the two dropdown fields, and
 * their group reports which of them opens or collapses.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "menus/RoundedPanelGround.h"
#include "shell/MenuLayerViewParts.h"
#include "toolkit/gui/animation/ITransitionAnimationEventReceiver.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Scene;
class SceneObject;
class Tween;
} // namespace engine

namespace PVA::GUI {

class AddToFavouriteDropdownInput;
class AddToFavouriteDropdownInputGroup;
class Button;
class UiLabel;

// The add-to-favourite dialog: a panel over a dimming blocker with its title, the name and the
// description fields and the cancel and accept buttons. The panel grows under an expanded field.
class AddToFavouriteDialogMenuView final : public engine::Component, public ITransitionAnimationEventReceiver {
public:
    // Copying is not supported: a caller that clones this component gets null, so a further dialog
    // has to come from Build.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void OnDestroy() override;

    // Under the layer, blocker and panel hidden until the dialog's transitions show them.
    static AddToFavouriteDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& layer);

    MenuLayerViewParts LayerParts() const;
    void TweenSize(float width, float height, double seconds);
    void SetSize(float width, float height);
    void SetPadding(int left, int right, int top, int bottom);
    void SetTopMargin(float top);
    void SetColor(engine::Color color);
    void SetShadow(const ShadowOverlapSetting& overlap, engine::Color color) { ground_.SetShadow(overlap, color); }
    void SetCornerRounding(float corner) { ground_.SetCornerRounding(corner); }
    void SetTitle(const std::string& text, float height, float top, std::int32_t fontSize, float letterSpacing, engine::Color color);
    void SetFieldTops(float name, float description);
    // The cancel button left of the centre, the accept button right of it.
    void SetButtons(float width, float height, float spacing, float top, const std::string& accept, const std::string& cancel);
    // Clears the button's listeners and adds the callbacks in order.
    void SubscribeToAccept(std::vector<std::function<void()>> callbacks);
    void SubscribeToCancel(std::vector<std::function<void()>> callbacks);

    void OnTransitionEnter() override;
    void OnTransitionExit() override;

    // The getters read handles, so a result can be null and has to be checked before use.
    engine::SceneObject* DropdownRect() const { return _dropdownRect.Get(); }
    engine::SceneObject* ContentRect() const { return _contentRect.Get(); }
    Button* ScreenBlocker() const { return _screenBlocker.Get(); }
    // Read a field's text with its GetInputText and not from its input: while the list is open the
    // input is blank and the text lives in the field's cache.
    AddToFavouriteDropdownInput* NameDropdown() const { return _nameDropdown.Get(); }
    AddToFavouriteDropdownInput* DescriptionDropdown() const { return _descriptionDropdown.Get(); }
    // Listen here for a field opening or collapsing. A field has a single slot for its state
    // callback and the group occupies it in its members, so subscribing on a member directly would
    // cut the group off.
    AddToFavouriteDropdownInputGroup* DropdownInputGroup() const { return _dropdownInputGroup.Get(); }
    Button* AcceptButton() const { return _acceptButton.Get(); }
    Button* CancelButton() const { return _cancelButton.Get(); }
    UiLabel* Title() const { return _title.Get(); }
    engine::Image* Background() const { return ground_.Background(); }
    engine::Image* Shadow() const { return ground_.Shadow(); }

private:
    static void Subscribe(Button* button, std::vector<std::function<void()>> callbacks, std::vector<engine::Subscription>& kept);

    engine::ObjectHandle _dropdownRect;
    engine::Handle<Button> _screenBlocker;
    engine::Handle<engine::Image> _blockerImage;
    RoundedPanelGround ground_;
    engine::ObjectHandle _contentRect;
    engine::ObjectHandle _buttonsRow;
    engine::Handle<UiLabel> _title;
    engine::Handle<AddToFavouriteDropdownInput> _nameDropdown;
    engine::Handle<AddToFavouriteDropdownInput> _descriptionDropdown;
    engine::Handle<Button> _acceptButton;
    engine::Handle<Button> _cancelButton;
    engine::Handle<UiLabel> _acceptButtonLabel;
    engine::Handle<UiLabel> _cancelButtonLabel;
    engine::Handle<AddToFavouriteDropdownInputGroup> _dropdownInputGroup;
    // A shared_ptr can be destroyed with Tween only forward-declared, because its deleter was
    // fixed at creation; a unique_ptr would need the full type wherever this class is destroyed.
    std::shared_ptr<engine::Tween> _sizeTweener;
    std::vector<engine::Subscription> accept_, cancel_;
};

} // namespace PVA::GUI
