/*
 * Flattens the scene tree into a draw list in two phases. A depth-first walk first gathers
 * graphics into batches and writes clip sets straight to the output; then the batches are sorted
 * and joined. What a subtree inherits travels in a context passed by value, while batches and clip
 * sets pile up over all roots. The items reach the output only in Finish, so it has to run after
 * the last root.
 */
#include "engine/scene/GraphicOrderBuilder.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/IClipper.h"
#include "engine/scene/Mask.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {

struct Batch {
    int layer;
    int order;
    std::vector<GraphicEntry> items;
};

// Passed by value, so what an object changes reaches its children but not its siblings.
struct Context {
    // An index, not a pointer: batches_ may reallocate while the walk adds to it. -1 means no
    // enabled canvas has been met on this path.
    int batch = -1;
    Canvas* canvas = nullptr;
    float alpha = 1;
    int clipSet = -1;
};

class Walker {
public:
    Walker(Scene& scene, DrawList& out) : scene_(scene), out_(out) {}

    // Three passes over the components keep their order on the object from mattering: canvases and
    // groups first, then graphics, then clippers.
    void Visit(SceneObject& o, Context ctx)
    {
        // Returning here also skips the children.
        if (!o.ActiveInHierarchy() || o.IsDestroyPending() || o.IsOffstage()) {
            return;
        }
        const int count = o.ComponentCount();
        for (int i = 0; i < count; ++i) {
            Component& c = o.GetComponentAt(i);
            const unsigned roles = c.Roles();
            if ((roles & RoleCanvas) && c.IsActiveAndEnabled()) {
                auto& canvas = static_cast<Canvas&>(c);
                ctx.canvas = &canvas;
                // A nested canvas that does not override sorting stays in its parent's batch,
                // though its graphics still name it as their canvas.
                if (ctx.batch < 0 || canvas.OverrideSorting()) {
                    batches_.push_back({scene_.SortingLayerValue(canvas.SortingLayerName()), canvas.SortingOrder(), {}});
                    ctx.batch = static_cast<int>(batches_.size()) - 1;
                    // Graphics in a batch of their own are not clipped by masks further up.
                    ctx.clipSet = -1;
                }
            }
            if ((roles & RoleCanvasGroup) && c.IsActiveAndEnabled()) {
                const auto& group = static_cast<const CanvasGroup&>(c);
                // Alphas multiply down the tree: 0.5 under 0.5 gives 0.25, or 0.5 when the inner
                // group ignores its parents.
                ctx.alpha = group.IgnoreParentGroups() ? group.Alpha() : ctx.alpha * group.Alpha();
            }
        }
        // Without a canvas nothing is recorded, but the children are still visited, as one of them
        // may hold a canvas.
        if (ctx.batch >= 0) {
            bool hideMaskGraphic = false;
            for (int i = 0; i < count; ++i) {
                Component& c = o.GetComponentAt(i);
                if (c.Roles() & RoleClipper) {
                    const auto* mask = dynamic_cast<const Mask*>(&c);
                    hideMaskGraphic = hideMaskGraphic || (mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic());
                }
            }
            for (int i = 0; i < count; ++i) {
                Component& c = o.GetComponentAt(i);
                if (!(c.Roles() & RoleGraphic) || !c.IsActiveAndEnabled()) {
                    continue;
                }
                auto& graphic = static_cast<Graphic&>(c);
                const Batch& batch = batches_[static_cast<std::size_t>(ctx.batch)];
                GraphicEntry entry;
                entry.graphic = &graphic;
                entry.canvas = ctx.canvas;
                entry.toScreen = o.Transform().LocalToWorld();
                entry.rect = o.Transform().GetRect();
                entry.alpha = ctx.alpha;
                // Still the parents' set: this object's clippers are added in the next loop, so a
                // mask does not clip its own graphic.
                entry.clipSet = ctx.clipSet;
                entry.sortingLayer = batch.layer;
                entry.sortingOrder = batch.order;
                entry.drawn = !hideMaskGraphic;
                batches_[static_cast<std::size_t>(ctx.batch)].items.push_back(entry);
            }
            for (int i = 0; i < count; ++i) {
                Component& c = o.GetComponentAt(i);
                if (!(c.Roles() & RoleClipper)) {
                    continue;
                }
                if (auto quad = c.AsClipper()->ClipArea()) {
                    // Extends a copy, because entries already recorded refer to the inherited set
                    // by index.
                    ClipSet set = ctx.clipSet >= 0 ? out_.clipSets[static_cast<std::size_t>(ctx.clipSet)] : ClipSet{};
                    set.quads.push_back(*quad);
                    out_.clipSets.push_back(std::move(set));
                    ctx.clipSet = static_cast<int>(out_.clipSets.size()) - 1;
                }
            }
        }
        for (int i = 0; i < o.ChildCount(); ++i) {
            Visit(o.GetChild(i), ctx);
        }
    }

    void Finish()
    {
        // Stability matters: batches equal in layer and order keep the order in which the walk
        // opened them.
        std::stable_sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) {
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
        for (Batch& batch : batches_) {
            out_.items.insert(out_.items.end(), batch.items.begin(), batch.items.end());
        }
    }

private:
    Scene& scene_;
    DrawList& out_;
    std::vector<Batch> batches_;
};

} // namespace

void GraphicOrderBuilder::Build(Scene& scene, DrawList& out)
{
    out.items.clear();
    out.clipSets.clear();
    out.screenSize = scene.ScreenSize();
    Walker walker(scene, out);
    for (int i = 0; i < scene.RootCount(); ++i) {
        walker.Visit(scene.GetRoot(i), Context{});
    }
    walker.Finish();
}

} // namespace engine
