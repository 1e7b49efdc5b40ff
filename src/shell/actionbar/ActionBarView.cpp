/*
 * Gives the bar's components by type and applies its height and background. Type lookups and the
 * input helpers all go through Views(), which gathers the live components from the handles afresh
 * on each call. A missing background or input makes the matching setter do nothing.
 */
#include "shell/actionbar/ActionBarView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/actionbar/ActionBarComponentView.h"

namespace PVA::GUI {

engine::Vector2 ActionBarView::Size() const
{
    const auto rect = Owner().Transform().GetRect();
    return {rect.width, rect.height};
}

void ActionBarView::SetHeight(float height) { Owner().Transform().SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height); }

void ActionBarView::SetBackgroundColor(engine::Color colour)
{
    if (auto* image = Background.Get()) {
        image->SetColor(colour);
    }
}

void ActionBarView::SetTitleInputInFocus() const
{
    if (auto* input = GetComponent(ActionBarComponentType::TitleInput)) {
        input->SetInputFocus();
    }
}

std::optional<std::string> ActionBarView::GetSearchInputTextValue() const
{
    const auto* input = GetComponent(ActionBarComponentType::SearchInput);
    return input ? std::optional(input->InputText()) : std::nullopt;
}

// Without a search input the callback is dropped, not kept for one added later.
void ActionBarView::SubscribeToSearchInputTextChange(std::function<void(const std::string&)> callback) const
{
    if (auto* input = GetComponent(ActionBarComponentType::SearchInput)) {
        input->SubscribeToInputTextChange(std::move(callback));
    }
}

// With two components of one type, the earlier in Components wins.
ActionBarComponentView* ActionBarView::GetComponent(ActionBarComponentType type) const
{
    for (auto* view : Views()) {
        if (view->Type == type) {
            return view;
        }
    }
    return nullptr;
}

std::vector<ActionBarComponentView*> ActionBarView::Views() const
{
    std::vector<ActionBarComponentView*> views;
    for (const auto& handle : Components) {
        // Handles that resolve to nothing are skipped, so callers need no null checks, but an
        // index here may differ from the one in Components.
        if (auto* view = handle.Get()) {
            views.push_back(view);
        }
    }
    return views;
}

} // namespace PVA::GUI
