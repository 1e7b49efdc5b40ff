#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Image.h"
#include "foundation/pool/ViewObjectPool.h"
#include "model/enums/Orientation.h"

#include <memory>
#include <vector>

namespace PVA::GUI {

// The track of a slider or progress bar, with its tick marks drawn from a template.
class TrackPropertyView final : public engine::Component, public engine::IDisposable {
public:
    TrackPropertyView() = default;
    TrackPropertyView(const TrackPropertyView& other)
        : engine::Component(other), engine::IDisposable(other), Background(other.Background), Foreground(other.Foreground),
          TickMarkTemplate(other.TickMarkTemplate)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TrackPropertyView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Foreground;
    engine::Handle<engine::Image> TickMarkTemplate;

    // A new tick pool that makes marks under the track.
    void Initialize();
    // `ticks` marks, the first and last 2 × the mark's width from the ends; none below 2.
    void Draw(int ticks, Core::Models::Orientation orientation);
    void SetTickMarkTemplateLayout(Core::Models::Orientation orientation);
    engine::Vector2 GetRectSize() const;
    // Returns the marks and destroys the pooled ones.
    void Dispose() override;
    const std::vector<engine::Handle<engine::Image>>& Ticks() const { return ticks_; }

private:
    void ReturnTicks();

    std::vector<engine::Handle<engine::Image>> ticks_;
    std::unique_ptr<Merrowin::Utils::ViewObjectPool<engine::Image>> tickPool_;
};

} // namespace PVA::GUI
