/*
 * Turns hint definitions into lines tied to scene objects and steps through them in a circle.
 * Resolve makes the list that the constructor takes over. Next and Previous move the index, then
 * ShowCurrent passes on the text and moves the border; nothing is shown before the first step.
 */
#include "shell/hints/ListableHintsController.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/AppLogger.h"
#include "plugins/hints/HintFileParser.h"

#include <sstream>

namespace PVA::GUI {

namespace {

engine::SceneObject* ChildNamed(const engine::SceneObject& parent, const std::string& name)
{
    for (auto* child : parent.Children()) {
        if (child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

ListableHintsController::ListableHintsController(UIBorder* border, ShowText showText, std::vector<Line> lines)
    : border_(border), showText_(std::move(showText)), lines_(std::move(lines))
{
}

std::vector<ListableHintsController::Line> ListableHintsController::Resolve(const engine::SceneObject& panel,
                                                                            const std::vector<Core::Services::ListableHintElementInfo>& elements)
{
    std::vector<Line> lines;
    for (const auto& element : elements) {
        const engine::SceneObject* target = &panel;
        std::istringstream parts(element.uiElement);
        // Walks down one level per part: "Top_Menu" finds the child "Top" of the panel, then
        // "Menu" within it. A child whose own name holds '_' can't be reached. An empty path has
        // no parts, stays at the panel and is rejected below.
        for (std::string part; target && std::getline(parts, part, '_');) {
            target = ChildNamed(*target, part);
        }
        if (!target || target == &panel) {
            // A path that names nothing would give the tour a null target.
            MerrowinLab::Utils::AppLogger::PrintError("listable hint: \"" + element.uiElement + "\" names no element of " + panel.Name());
            continue;
        }
        if (target->ActiveInHierarchy()) {
            lines.push_back({const_cast<engine::SceneObject*>(target), element.text});
        }
    }
    return lines;
}

void ListableHintsController::Next()
{
    if (lines_.empty()) {
        return;
    }
    // The index starts at -1, so the first step lands on 0; with three lines, 2 wraps to 0.
    currentIndex_ = (currentIndex_ + 1) % HintsCount();
    ShowCurrent();
}

void ListableHintsController::Previous()
{
    if (lines_.empty()) {
        return;
    }
    // Adding the count first keeps the remainder from going negative: with three lines, 0 becomes
    // 2.
    currentIndex_ = (currentIndex_ + HintsCount() - 1) % HintsCount();
    ShowCurrent();
}

void ListableHintsController::ShowCurrent()
{
    const auto& line = lines_[static_cast<std::size_t>(currentIndex_)];
    if (showText_) {
        showText_(line.Text);
    }
    // When the handle yields no object, the text still changes but the border isn't moved.
    if (auto* target = line.Target.Get()) {
        border_.Embed(*target);
    }
}

void ListableHintsController::DisableSelectedBorder() { border_.Disable(); }

} // namespace PVA::GUI
