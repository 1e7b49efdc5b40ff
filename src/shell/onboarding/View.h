#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class PreferenceStore;
} // namespace engine

namespace PVA::GUI::Onboarding {

// The first-run slides: shown after an update of the app or until the app has connected to a
// desktop once; each slide's button moves on to the next slide and the last one closes them.
// Main thread only.
class View final : public engine::Component {
public:
    static constexpr const char* LastLaunchedVersionKey = "LastLaunchedApplicationVersion";
    using Version = std::array<int, 3>;

    View() = default;
    // A copy has no button handlers.
    View(const View& other) : engine::Component(other), CanvasRenderer(other.CanvasRenderer), Panel(other.Panel), Slides(other.Slides) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<View>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows the slides when the rule says so and then stores the app's version.
    void Begin(engine::PreferenceStore& preferences, const std::string& appVersion);
    void OnSlideClick(std::size_t index);

    // The first three numbers; a part that is not a number counts as 0.
    static Version Parse(const std::string& version);
    // After an update (a number of the stored version below the current one's) or before the
    // first connection.
    static bool ShouldShow(const std::string& storedVersion, const std::string& appVersion, bool connectedOnce);

    engine::Handle<engine::CanvasGroup> CanvasRenderer;
    engine::ObjectHandle Panel;
    std::vector<engine::Handle<engine::CanvasGroup>> Slides;

private:
    void ShowOnly(std::size_t index);

    std::vector<engine::Subscription> slideButtons_;
};

} // namespace PVA::GUI::Onboarding
