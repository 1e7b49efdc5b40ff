#include "presentation/views/SizeBadge.h"

#include "engine/scene/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/text/Text.h"
#include "foundation/android/AndroidMetrics.h"
#include "engine/scene/SvgImage.h"
#include "presentation/grid/SelectedControlBorderView.h"
#include "presentation/views/ControlView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace PVA::GUI {

namespace {

using engine::SceneObject;
using engine::Vector2;

// A box in the body's space, its origin at the body's lower-left corner.
struct Box {
    float x0, y0, x1, y1;
};

bool Overlaps(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

class BodySpace {
public:
    explicit BodySpace(const engine::RectTransform& body) : body_(body), rect_(body.GetRect()) {}
    Vector2 Size() const { return rect_.Size(); }
    // The box around a rectangle of another object's local space.
    Box Of(const engine::RectTransform& of, const engine::Rect& local) const
    {
        const std::array<Vector2, 4> points{Vector2{local.x, local.y}, Vector2{local.x, local.y + local.height},
                                            Vector2{local.x + local.width, local.y}, Vector2{local.x + local.width, local.y + local.height}};
        Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const Vector2 point : points) {
            const Vector2 p = body_.InverseTransformPoint(of.TransformPoint(point)) - rect_.Min();
            box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
        }
        return box;
    }

private:
    const engine::RectTransform& body_;
    engine::Rect rect_;
};

// The box of the lines a text draws, none when it draws none.
std::optional<Box> Drawn(const engine::Text& text, const BodySpace& space)
{
    const auto& layout = text.Layout();
    const auto& transform = text.Owner().Transform();
    const engine::Rect rect = transform.GetRect();
    std::optional<Box> drawn;
    for (int i = 0; i < std::min(layout.visibleLineCount, layout.LineCount()); ++i) {
        const auto& line = layout.lines[static_cast<std::size_t>(i)];
        if (line.width <= 0 || line.height <= 0) {
            continue;
        }
        const float top = rect.y + rect.height - line.top;
        const Box box = space.Of(transform, {rect.x + line.x, top - line.height, line.width, line.height});
        drawn = drawn ? Box{std::min(drawn->x0, box.x0), std::min(drawn->y0, box.y0), std::max(drawn->x1, box.x1), std::max(drawn->y1, box.y1)} : box;
    }
    return drawn;
}

struct Obstacles {
    std::vector<Box> texts;
    std::vector<Box> all;
};

// The shown texts of the control and the rectangles of its child controls, whose own texts and
// badges are theirs to keep clear.
void Collect(SceneObject& object, const SceneObject& badge, const BodySpace& space, Obstacles& out)
{
    for (SceneObject* child : object.Children()) {
        if (child == &badge || !child->ActiveInHierarchy()) {
            continue;
        }
        // A kind's inner parts are views too, with no facade of their own: their texts are the control's.
        if (const auto* view = child->GetComponent<ControlView>(); view && view->FacadeReference()) {
            out.all.push_back(space.Of(child->Transform(), child->Transform().GetRect()));
            continue;
        }
        const auto* text = child->GetComponent<engine::Text>();
        if (text && text->IsActiveAndEnabled() && !text->GetText().empty()) {
            if (const auto drawn = Drawn(*text, space)) {
                out.texts.push_back(*drawn);
                out.all.push_back(*drawn);
            }
        }
        Collect(*child, badge, space, out);
    }
}

// The lower-left corner of the first free spot for a badge of w by h, `gap` clear of the body's
// edges and of every obstacle: the lower centre, the upper centre, then rows beside each text and
// rows from the foot upwards, each row taking the middle of its widest free stretch (a panel's
// badge goes into the middle of its free area).
std::optional<Vector2> FreeSpot(Vector2 area, float w, float h, float gap, const Obstacles& obstacles)
{
    const float left = gap;
    const float right = area.x - gap - w;
    const float low = gap;
    const float high = area.y - gap - h;
    if (right < left || high < low) {
        return std::nullopt;
    }
    const auto free = [&](float x, float y) {
        const Box box{x - gap, y - gap, x + w + gap, y + h + gap};
        return std::none_of(obstacles.all.begin(), obstacles.all.end(), [&box](const Box& o) { return Overlaps(box, o); });
    };
    const float centre = (area.x - w) / 2;
    // The centres move inwards while they stay clear of every text: a handle on the edge only
    // nudges the badge.
    float below = high;
    float above = low;
    for (const Box& text : obstacles.texts) {
        below = std::min(below, text.y0 - gap - h);
        above = std::max(above, text.y1 + gap);
    }
    const float step = h / 4;
    for (float y = low; y <= std::max(low, below); y += step) {
        if (free(centre, y)) {
            return Vector2{centre, y};
        }
    }
    for (float y = high; y >= std::min(high, above); y -= step) {
        if (free(centre, y)) {
            return Vector2{centre, y};
        }
    }
    const auto row = [&](float y) -> std::optional<Vector2> {
        std::vector<std::pair<float, float>> blocked;
        for (const Box& o : obstacles.all) {
            if (o.y0 < y + h + gap && y - gap < o.y1) {
                blocked.emplace_back(o.x0 - gap - w, o.x1 + gap);
            }
        }
        std::sort(blocked.begin(), blocked.end());
        std::optional<std::pair<float, float>> widest;
        float from = left;
        const auto offer = [&widest](float a, float b) {
            if (a <= b && (!widest || b - a > widest->second - widest->first)) {
                widest = {a, b};
            }
        };
        for (const auto& [start, end] : blocked) {
            offer(from, std::min(start, right));
            from = std::max(from, end);
        }
        offer(from, right);
        if (!widest) {
            return std::nullopt;
        }
        return Vector2{(widest->first + widest->second) / 2, y};
    };
    std::vector<float> rows;
    for (const Box& text : obstacles.texts) {
        rows.push_back(std::clamp((text.y0 + text.y1 - h) / 2, low, high));
    }
    rows.push_back(low);
    rows.push_back(high);
    for (float y = low + step; y < high; y += step) {
        rows.push_back(y);
    }
    for (const float y : rows) {
        if (const auto spot = row(y)) {
            return spot;
        }
    }
    return std::nullopt;
}

} // namespace

void SizeBadge::Place()
{
    SceneObject& badge = Owner();
    SceneObject* body = badge.Parent();
    const auto* label = badge.GetComponent<engine::Text>();
    if (!body || !label) {
        return;
    }
    auto& rect = badge.Transform();
    const BodySpace space(body->Transform());
    const Vector2 area = space.Size();
    const float height = rect.SizeDelta().y;
    const float width = label->PreferredWidth() + height;
    const auto corners = rect.GetWorldCorners();
    const float scaleNow = rect.LocalScale().y;
    const float onScreen = scaleNow > 0 ? (corners[1].y - corners[0].y) / scaleNow : 0;
    if (onScreen <= 0 || height <= 0 || width <= 0 || area.x <= 0 || area.y <= 0) {
        return;
    }
    // Grown towards its height on screen as far as it still hides little of the control: half
    // its width, a quarter of its height and a tenth of its area at most.
    const float density = Core::AndroidMetrics::Density();
    const float full = std::max(1.0F, std::min({HeightDp * density / onScreen, area.x / (2 * width), area.y / (4 * height),
                                                std::sqrt(0.1F * area.x * area.y / (width * height))}));
    const float least = std::min(full, LeastHeightDp * density / onScreen);
    const float gap = height / 5.6F;
    Obstacles obstacles;
    Collect(*body, badge, space, obstacles);
    // The selection frame's circles and resize handle, drawn over the badge, stay in sight.
    const auto* view = body->GetComponent<ControlView>();
    if (const auto* frame = view ? view->SelectedBorderView.Get() : nullptr) {
        frame->Owner().ForEachInHierarchy([&](SceneObject& object) {
            if (object.ActiveInHierarchy() && object.GetComponent<engine::SvgImage>()) {
                obstacles.all.push_back(space.Of(object.Transform(), object.Transform().GetRect()));
            }
        });
    }
    constexpr int Steps = 4;
    for (int step = 0; step <= Steps; ++step) {
        const float scale = full + (least - full) * static_cast<float>(step) / Steps;
        const float sized = std::max(0.0F, std::min(width, (area.x - 2 * gap) / scale));
        if (const auto spot = FreeSpot(area, sized * scale, height * scale, gap, obstacles)) {
            if (rect.LocalScale().x != scale || rect.LocalScale().y != scale) {
                rect.SetLocalScale({scale, scale, 1});
            }
            if (rect.SizeDelta().x != sized) {
                rect.SetSizeDelta({sized, height});
            }
            if (rect.AnchoredPosition() != *spot) {
                rect.SetAnchoredPosition(*spot);
            }
            return;
        }
        if (least >= full) {
            break;
        }
    }
    badge.SetActive(false);
}

} // namespace PVA::GUI
