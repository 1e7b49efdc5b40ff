/*
 * Turns pointer events on a slider's thumb into plain callbacks, held one per event. They last
 * until they are replaced or Dispose clears them, so a thumb that is used again after Dispose has
 * to be subscribed again.
 */
#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Image.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

// A slider's thumb: pointer down and up call the callbacks the slider facade sets.
class ThumbPropertyView final : public engine::Component,
                                public engine::IDisposable,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    ThumbPropertyView() = default;
    // Leaves the callbacks out, so a press on a clone can't reach the source's subscriber. A new
    // field that clones should keep has to be added to this initialiser list by hand.
    ThumbPropertyView(const ThumbPropertyView& other)
        : engine::Component(other), engine::IDisposable(other), Shadow(other.Shadow), Icon(other.Icon)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ThumbPropertyView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Image> Shadow;
    engine::Handle<engine::Image> Icon;

    // A second subscription replaces the first; callbacks don't add up.
    void SubscribeToClickDown(std::function<void()> callback) { downCallback_ = std::move(callback); }
    void SubscribeToClickUp(std::function<void()> callback) { upCallback_ = std::move(callback); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Initialize() {}
    void Dispose() override;

private:
    std::function<void()> downCallback_;
    std::function<void()> upCallback_;
};

} // namespace PVA::GUI
