// Drawing a full phone screen in software: 500 images at 1080x1920 (solid panels, rounded
// nine-sliced panels, tinted sprites, some translucent), each with a text label (500 texts),
// redrawn in full and left unchanged.
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/text/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Made once and never destroyed: Qt cannot take its application down during static destruction.
engine::qt::QtPlatform& Platform()
{
    // The static local is set up on the first call, so the Qt application starts with the first
    // ScreenOfImages and later ones share it.
    static auto* platform = new engine::qt::QtPlatform(engine::qt::QtPlatform::Display::Offscreen);
    return *platform;
}

// A 48x48 white panel with 16 px rounded corners and borders.
std::shared_ptr<const engine::Sprite> RoundedPanel()
{
    // A 16 px corner on both sides leaves a 16 px middle strip (16 to 31) in each direction for
    // nine-slicing to stretch.
    constexpr int Size = 48;
    constexpr int Radius = 16;
    auto texture = std::make_shared<engine::Texture>();
    texture->width = Size;
    texture->height = Size;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // dx and dy count how far a pixel lies into a corner band, and are 0 in the middle
            // strip. x = 0 gives 16, x = 15 gives 1, x = 16 to 31 give 0, x = 32 gives 1 and x =
            // 47 gives 16.
            const int dx = x < Radius ? Radius - x : (x >= Size - Radius ? x - (Size - Radius - 1) : 0);
            const int dy = y < Radius ? Radius - y : (y >= Size - Radius ? y - (Size - Radius - 1) : 0);
            // Pixel (4, 4) gives 144 + 144 = 288, above 256, so it is outside; (5, 5) gives 121 +
            // 121 = 242 and is inside. Along a straight edge one distance is 0 and the other at
            // most 16, so edges stay filled.
            const bool inside = dx * dx + dy * dy <= Radius * Radius;
            texture->rgba.insert(texture->rgba.end(), {255, 255, 255, static_cast<std::uint8_t>(inside ? 255 : 0)});
        }
    }
    // The created sprite is copied because its border has to be set before it is handed out as
    // const.
    auto sprite = std::make_shared<engine::Sprite>(*engine::Sprite::Create(texture));
    sprite->border = {Radius, Radius, Radius, Radius};
    return sprite;
}

// An opaque 64x64 pattern. The value runs on across rows, so it repeats every four rows: pixel (1,
// 1) is i = 65 and gets red 65, green 190.
std::shared_ptr<const engine::Sprite> Icon()
{
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 64;
    texture->height = 64;
    for (int i = 0; i < 64 * 64; ++i) {
        const auto v = static_cast<std::uint8_t>(i % 256);
        texture->rgba.insert(texture->rgba.end(), {v, static_cast<std::uint8_t>(255 - v), 128, 255});
    }
    return engine::Sprite::Create(texture);
}

// The constructor builds the whole screen and draws it once, so a benchmark that reuses this
// renderer starts after the first draw.
class ScreenOfImages {
public:
    // 20 columns by 25 rows make the 500 images, in cells of 54 x 76.8.
    static constexpr int Columns = 20;
    static constexpr int Rows = 25;

    ScreenOfImages()
    {
        text_.AttachTo(renderer_);
        scene_.SetScreenSize({1080, 1920});
        engine::SceneObject& root = scene_.CreateObject("Canvas");
        root.AddComponent<engine::Canvas>();
        const auto panel = RoundedPanel();
        const auto icon = Icon();
        // Indexed by i % 3 like the switch below, so only the icon images get the translucent
        // third colour.
        const engine::Color palette[] = {{0.9f, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.3f, 0.4f, 0.9f, 0.7f}};
        const float w = 1080.0f / Columns;
        const float h = 1920.0f / Rows;
        for (int i = 0; i < Columns * Rows; ++i) {
            engine::SceneObject& object = scene_.CreateObject("image" + std::to_string(i), &root);
            engine::RectTransform& t = object.Transform();
            // With anchors and pivot all at (0, 0), the position below is the offset of the
            // image's own corner from the same corner of the canvas.
            t.SetAnchorMin({0, 0});
            t.SetAnchorMax({0, 0});
            t.SetPivot({0, 0});
            t.SetSizeDelta({w - 4, h - 4});
            // The 2 added here and the 4 taken off the size leave a margin of 2 on each side.
            // Image 21 is in column 1, row 1, so it sits at (56, 78.8) and measures 50 x 72.8.
            t.SetPosition({static_cast<float>(i % Columns) * w + 2, static_cast<float>(i / Columns) * h + 2});
            engine::Image& image = object.AddComponent<engine::Image>();
            image.SetColor(palette[i % 3]);
            switch (i % 3) {
            case 0:
                break; // solid
            case 1:
                image.SetSprite(panel);
                image.SetType(engine::Image::Type::Sliced);
                break;
            default:
                image.SetSprite(icon);
                break;
            }
            images_.push_back(&image);

            // The label is a child of its image and stretches with it, so it needs no position of
            // its own.
            engine::SceneObject& label = scene_.CreateObject("label" + std::to_string(i), &object);
            label.Transform().StretchToFill();
            engine::Text& text = label.AddComponent<engine::Text>();
            text.SetText("Label " + std::to_string(i));
            text.SetFontSize(18);
            text.SetColor(engine::Color{1, 1, 1, 1});
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
        }
        // The frame runs before the render, so the scene is updated by the time it is drawn.
        scheduler_.RunFrame();
        renderer_.Render();
    }

    // Flips the first image between yellow and its palette colour, so each call is a real change
    // of colour and not a repeated value.
    void Touch()
    {
        touched_ = !touched_;
        images_.front()->SetColor(touched_ ? engine::Color{1, 1, 0, 1} : engine::Color{0.9f, 0.3f, 0.3f, 1});
    }

    engine::Scheduler& Scheduler() { return scheduler_; }
    engine::Scene& Scene() { return scene_; }
    engine::qt::SceneRenderer& Renderer() { return renderer_; }

private:
    // First: text and drawing need the Qt application.
    engine::qt::QtPlatform& platform_ = Platform();
    // Members are built in declaration order: the scheduler takes the clock, the scene takes the
    // scheduler and the renderer takes the scene, so these lines must keep their order.
    engine::ManualClock clock_;
    engine::Scheduler scheduler_{clock_};
    engine::Scene scene_{scheduler_};
    engine::qt::SceneRenderer renderer_{scene_};
    engine::qt::QtTextBackend text_{PVA_FONT_DIR};
    std::vector<engine::Image*> images_;
    bool touched_ = false;
};

// One changed image makes the whole screen draw again.
void FullRedraw(benchmark::State& state)
{
    // Building the screen and its first draw happen before the loop and are not timed.
    ScreenOfImages screen;
    for (auto _ : state) {
        screen.Touch();
        benchmark::DoNotOptimize(screen.Renderer().Render());
    }
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMillisecond);

// The first draw of the screen: every sprite is converted, tinted and scaled for the first time.
void FirstDraw(benchmark::State& state)
{
    ScreenOfImages screen;
    for (auto _ : state) {
        // A new renderer over the same scene in each iteration carries nothing over from the
        // previous one. Its construction and destruction are part of the timed work.
        engine::qt::SceneRenderer renderer(screen.Scene());
        benchmark::DoNotOptimize(renderer.Render());
    }
}
BENCHMARK(FirstDraw)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed: the scheduler's frame plus the renderer's check.
void UnchangedFrame(benchmark::State& state)
{
    ScreenOfImages screen;
    for (auto _ : state) {
        // There is no Touch() here, so both calls find the scene as the constructor left it.
        screen.Scheduler().RunFrame();
        benchmark::DoNotOptimize(screen.Renderer().Render());
    }
}
BENCHMARK(UnchangedFrame)->Unit(benchmark::kMicrosecond);

} // namespace
