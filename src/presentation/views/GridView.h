#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Image.h"
#include "presentation/views/SceneFacadeView.h"

namespace PVA::GUI {

// The view of a panel's cell-grid overlay. It stays with its panel view: disposing it only
// records that its facade let go of it.
class GridView final : public SceneFacadeView {
public:
    // The name the pool's cleaning leaves in a panel's scroll content.
    static constexpr const char* ObjectName = "Grid";

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GridView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetParent(engine::SceneObject* parent, bool worldPositionStays) override;
    void Enable(bool /*enable*/) override {}
    GridView* GetGridView() override { return this; }
    void Dispose() override { SetDisposed(true); }
    // A pooled panel's grid view serves the next grid facade.
    void Rebind() { SetDisposed(false); }

    engine::Image* Cell() const { return cell_.Get(); }
    void SetCell(engine::Image* cell) { cell_ = cell; }
    // The area the grid facade measures.
    engine::SceneObject* Rect() const { return rect_.Get(); }
    void SetRect(engine::SceneObject* rect) { rect_ = rect; }

private:
    engine::Handle<engine::Image> cell_;
    engine::ObjectHandle rect_;
};

} // namespace PVA::GUI
