/*
 * Fills a pooled tab from a TabData record and quiets it again when it is given back. Initialize
 * looks up the parts once, writes picture and text into those it found, and resets the toggle;
 * Dispose undoes the ripple and the listeners but keeps the looked-up parts for the next use.
 */
#include "toolkit/gui/tabs/UiTab.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UiRippleVfx.h"
#include "toolkit/gui/tabs/TabData.h"

namespace PVA::GUI {
namespace {

// The first T among the active descendants, not on the object itself.
template <class T>
T* FirstBelow(const engine::SceneObject& object, bool (*accept)(const T&) = nullptr)
{
    for (engine::SceneObject* child : object.Children()) {
        for (T* found : child->GetComponentsInChildren<T>()) {
            if (!accept || accept(*found)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

engine::RectTransform& UiTab::RectTransform() const
{
    return Transform();
}

void UiTab::EnsureInitialized()
{
    // The lookup runs once per tab, so a part that is missing or inactive at that moment stays
    // null through later uses.
    if (_initialized) {
        return;
    }
    _initialized = true;
    _toggle = Owner().GetComponent<Toggle>();
    _background = Owner().GetComponent<engine::Image>();
    _icon = FirstBelow<engine::Image>(Owner());
    _label = FirstBelow<UiLabel>(Owner());
    // UiLabel is itself a Text, so without this filter the search could return the same object as
    // _label.
    _labelLegacy = FirstBelow<engine::Text>(Owner(), +[](const engine::Text& text) {
        return dynamic_cast<const UiLabel*>(&text) == nullptr;
    });
    _vfx = Owner().GetComponent<UiRippleVfx>();
}

void UiTab::Initialize(const TabData& data)
{
    EnsureInitialized();
    // Keeps the address, not a copy: the record must neither move nor die while Data() is in use.
    _data = &data;
    if (engine::Image* icon = _icon.Get()) {
        icon->SetSprite(data.Icon);
        // Without a picture the image would draw a plain square.
        icon->SetEnabled(data.Icon != nullptr);
    }
    if (UiLabel* label = _label.Get()) {
        label->SetText(data.Label);
    }
    if (engine::Text* legacy = _labelLegacy.Get()) {
        legacy->SetText(data.Label);
    }
    if (UiRippleVfx* vfx = _vfx.Get()) {
        vfx->Enable(true);
    }
    if (Toggle* toggle = _toggle.Get()) {
        // Listeners go first, so none from an earlier use is left when the toggle is reset.
        toggle->OnValueChanged.Clear();
        toggle->SetIsOnWithoutNotify(false);
    }
}

void UiTab::Dispose()
{
    if (UiRippleVfx* vfx = _vfx.Get()) {
        vfx->Enable(false);
    }
    if (Toggle* toggle = _toggle.Get()) {
        toggle->OnValueChanged.Clear();
    }
}

} // namespace PVA::GUI
