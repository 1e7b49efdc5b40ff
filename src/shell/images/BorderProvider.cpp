/*
 * Moves one border from target to target by changing its parent, so no second border is ever made
 * here; hiding it just deactivates its object.
 */
#include "shell/images/BorderProvider.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/gui/ripple/UIBorder.h"

namespace PVA::GUI::Views {

BorderProvider::BorderProvider(UIBorder* uiBorder) : _uiBorder(uiBorder) {}

void BorderProvider::Embed(engine::SceneObject& target)
{
    auto* border = _uiBorder.Get();
    if (!border) {
        return;
    }
    auto& frame = border->Owner();
    frame.SetActive(true);
    frame.SetParent(&target, true);
    auto& rect = frame.Transform();
    // These values replace what the border had under its previous parent, so a repeated Embed
    // gives the same frame.
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalScale({1, 1, 1});
    // Stretched over the target, so the zero size delta is the target's own frame.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    border->SetSize(BorderSize);
}

// The border stays a child of its last target until the next Embed.
void BorderProvider::Disable()
{
    if (auto* border = _uiBorder.Get()) {
        border->Owner().SetActive(false);
    }
}

} // namespace PVA::GUI::Views
