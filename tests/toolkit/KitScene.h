#pragma once

#include "ShippedTheme.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/assets/TextureStaticFactory.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <chrono>
#include <string>

namespace ThemeTests {

// A headless scene with the shipped theme at density 2.625 and the kit's tweens on the manual
// clock; frames are 10 ms.
class KitScene : public ShippedTheme {
protected:
    explicit KitScene(engine::Vector2 screen = {1080, 1920}) : harness_(screen)
    {
        SetMetrics(2.625f);
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens_);
        MerrowinLab::Utils::TextureStaticFactory::Reset();
        Frame(); // the scheduler's first frame has no length
    }
    ~KitScene() override
    {
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr);
        MerrowinLab::Utils::TextureStaticFactory::Reset();
    }

    static constexpr std::chrono::milliseconds kFrame{10};
    // Frames of 10 ms until `seconds` have passed.
    void Run(double seconds) { harness_.Step(static_cast<int>(seconds * 100 + 0.5), kFrame); }
    void Frame() { harness_.Step(1, kFrame); }

    engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr,
                                engine::Vector2 size = {100, 100})
    {
        auto& object = harness_.GetScene().CreateObject(name, parent ? parent : &harness_.RootCanvas());
        object.Transform().SetSizeDelta(size);
        return object;
    }
    engine::Image& ImageOn(const std::string& name, engine::SceneObject* parent = nullptr,
                           engine::Vector2 size = {100, 100})
    {
        return Object(name, parent, size).AddComponent<engine::Image>();
    }

    engine::SceneHarness harness_;
    engine::TweenManager tweens_{harness_.GetScheduler()};
};

} // namespace ThemeTests
