/*
 * Decides at launch whether the first-run slides show, then steps through them by index. Begin
 * compares the stored version with the app's, turns the panel on, shows slide 0 and ties each
 * slide's button to its index. A click passes through OnSlideClick to ShowOnly, which keeps a
 * single slide visible, and the last click also turns the panel off.
 */
#include "shell/onboarding/View.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/logging/AppLogger.h"
#include "network/NetworkController.h"
#include "toolkit/gui/Button.h"

#include <charconv>
#include <functional>
#include <sstream>

namespace PVA::GUI::Onboarding {

namespace {

// Searches depth first in child order, so a button nested in an earlier child wins over a later
// direct child. The slide's own object is not looked at.
Button* FirstButton(engine::SceneObject& slide)
{
    for (auto* child : slide.Children()) {
        if (auto* button = child->GetComponent<Button>()) {
            return button;
        }
        if (auto* nested = FirstButton(*child)) {
            return nested;
        }
    }
    return nullptr;
}

} // namespace

void View::RemapReferences(const engine::CloneMap& map)
{
    // After a copy the handles still name the original's objects; mapping them in place keeps the
    // slides' order, on which the click indexes depend.
    CanvasRenderer = map.MapComponent(CanvasRenderer.Get());
    Panel = map.Map(Panel.Get());
    for (auto& slide : Slides) {
        slide = map.MapComponent(slide.Get());
    }
}

View::Version View::Parse(const std::string& version)
{
    Version numbers{0, 0, 0};
    std::istringstream parts(version);
    std::string part;
    for (std::size_t i = 0; i < numbers.size() && std::getline(parts, part, '.'); ++i) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The whole part must be consumed: "3b" counts as 0, although from_chars reads a 3 from
        // it.
        numbers[i] = error == std::errc() && end == part.data() + part.size() ? value : 0;
    }
    return numbers;
}

bool View::ShouldShow(const std::string& storedVersion, const std::string& appVersion, bool connectedOnce)
{
    // Each number on its own, not a version order: any number of the stored version below the
    // current one's counts, so 2.0.5 before 1.1.0 shows the slides too.
    const auto stored = Parse(storedVersion);
    const auto current = Parse(appVersion);
    const bool lower = stored[0] < current[0] || stored[1] < current[1] || stored[2] < current[2];
    return lower || !connectedOnce;
}

void View::Begin(engine::PreferenceStore& preferences, const std::string& appVersion)
{
    // With nothing stored the app's own version stands in, so no number is lower and the
    // connection flag alone decides.
    const std::string stored = preferences.GetString(LastLaunchedVersionKey, appVersion);
    const auto numbers = Parse(stored);
    MerrowinLab::Utils::AppLogger::Print("lm" + std::to_string(numbers[0]) + "lMid  " + std::to_string(numbers[1]) + " lMin " + std::to_string(numbers[2]));
    if (!ShouldShow(stored, appVersion, preferences.GetInt(Network::NetworkController::ConnectedOnceKey, 0) != 0)) {
        return;
    }
    if (auto* group = CanvasRenderer.Get()) {
        group->SetAlpha(1);
    }
    if (auto* panel = Panel.Get()) {
        panel->SetActive(true);
    }
    ShowOnly(0);
    slideButtons_.clear();
    for (std::size_t k = 0; k < Slides.size(); ++k) {
        if (auto* slide = Slides[k].Get()) {
            if (auto* button = FirstButton(slide->Owner())) {
                // The slide's index is captured by value, so a slide that is gone or has no button
                // does not shift the others' numbers.
                slideButtons_.push_back(button->OnClick.Subscribe([this, k] { OnSlideClick(k); }));
            }
        }
    }
    // Stored as soon as the slides are up, not when they are closed, so an update brings them
    // once; without a connection they return at the next launch.
    preferences.SetString(LastLaunchedVersionKey, appVersion);
}

void View::OnSlideClick(std::size_t index)
{
    if (index + 1 >= Slides.size()) {
        if (auto* group = CanvasRenderer.Get()) {
            group->SetAlpha(0);
        }
        if (auto* panel = Panel.Get()) {
            panel->SetActive(false);
        }
    }
    // After the last slide the index equals Slides.size() and matches none, so every slide goes
    // off.
    ShowOnly(index + 1);
}

void View::ShowOnly(std::size_t index)
{
    for (std::size_t k = 0; k < Slides.size(); ++k) {
        if (auto* slide = Slides[k].Get()) {
            slide->SetAlpha(k == index ? 1.0f : 0.0f);
            slide->Owner().SetActive(k == index);
        }
    }
}

} // namespace PVA::GUI::Onboarding
