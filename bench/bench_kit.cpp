// A screen of 50 kit components (checkboxes, radio buttons, switches, text buttons with their
// press ripples and bordered panels) drawn in software at 1080 x 1920: a frame with one ripple
// growing, and an idle frame. The empty screen's frame, in the same run, is the baseline of both.

#include "support/KitBorder.h"

#include "engine/container/Container.h"
#include "engine/qt/QtPlatform.h"
#include "engine/qt/SceneRenderer.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/android/AndroidMetrics.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/ripple/UiRipplePressedVfx.h"
#include "toolkit/gui/ripple/UiRippleVfxSwitchThumb.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/gui/selection/UiRadioButton.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// One platform serves all screens. It is held by a pointer and never deleted, so no destructor
// runs for it at exit.
engine::qt::QtPlatform& Platform()
{
    static auto* platform = new engine::qt::QtPlatform(engine::qt::QtPlatform::Display::Offscreen);
    return *platform;
}

struct KitScreen {
    // Without components the set-up is otherwise the same, so the difference between two
    // benchmarks is the cost of the components alone.
    explicit KitScreen(bool withComponents)
    {
        PVA::Core::AndroidMetrics::SetDensity(2.625f);
        container.Install(theme);
        // The factory keeps a static pointer to this screen's tween manager, so the destructor has
        // to clear it, and two screens alive at once would compete for it.
        PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens);
        text.AttachTo(renderer);
        harness.RootCanvas().AddComponent<engine::Image>().SetColor({0.07f, 0.08f, 0.09f, 1});
        if (withComponents) {
            // Ten rows of five components make the 50. Rows are 170 apart, from y = 800 down to
            // 800 - 170 * 9 = -730.
            for (int i = 0; i < 10; ++i) {
                const float y = 800 - 170.0f * static_cast<float>(i);
                Checkbox({-420, y});
                Radio({-250, y});
                Switch({-80, y});
                Button({170, y});
                KitSupport::FramedPanel(harness.GetScene(), harness.RootCanvas(), {420, y}, {150, 110}).SetSize(4);
            }
        }
        // A few frames and one render run before the timing starts, so the work of first layout
        // and first drawing is not measured.
        harness.Step(3);
        renderer.Render();
    }
    // The body runs before the members are destroyed, so the factory has already let go of the
    // manager when the tweens and the scene are torn down.
    ~KitScreen() { PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr); }

    // Makes a child of parent and sets its position before its size; the helpers below build all
    // their parts through it.
    engine::SceneObject& Object(engine::SceneObject& parent, engine::Vector2 position, engine::Vector2 size)
    {
        auto& object = harness.GetScene().CreateObject("Item", &parent);
        object.Transform().SetAnchoredPosition(position);
        object.Transform().SetSizeDelta(size);
        return object;
    }
    // Puts the image on a new child object, not on parent itself, so one component can own several
    // images.
    engine::Image& ImageOn(engine::SceneObject& parent, engine::Vector2 size = {60, 60})
    {
        return Object(parent, {0, 0}, size).AddComponent<engine::Image>();
    }
    void Checkbox(engine::Vector2 at)
    {
        auto& object = Object(harness.RootCanvas(), at, {0, 0});
        // The object stays inactive while its component is added and its parts are assigned, so
        // activation finds every field set. Radio, Switch and Button follow the same order; a new
        // part belongs before SetActive(true).
        object.SetActive(false);
        auto& checkbox = object.AddComponent<PVA::GUI::UiCheckbox>();
        checkbox._outerBox = ImageOn(object);
        checkbox._innerFilledBox = ImageOn(object);
        checkbox._innerCheckedBox = ImageOn(object);
        checkbox._rippleEffect = object.AddComponent<PVA::GUI::UiRippleVfxSwitchThumb>();
        object.SetActive(true);
    }
    void Radio(engine::Vector2 at)
    {
        auto& object = Object(harness.RootCanvas(), at, {0, 0});
        object.SetActive(false);
        auto& radio = object.AddComponent<PVA::GUI::UiRadioButton>();
        radio._circleBack = ImageOn(object);
        radio._circleCheck = ImageOn(object);
        object.SetActive(true);
    }
    void Switch(engine::Vector2 at)
    {
        auto& object = Object(harness.RootCanvas(), at, {0, 0});
        object.SetActive(false);
        auto& toggle = object.AddComponent<PVA::GUI::UiSwitch>();
        // The switch takes the objects that carry its track and thumb, not the images, hence
        // Owner().
        toggle._track = ImageOn(object, {130, 50}).Owner();
        // A base of zero size stands between the switch and its thumb image. The ripple effect
        // sits on this base, so thumb and ripple share one parent position.
        auto& base = Object(object, {0, 0}, {0, 0});
        toggle._thumbBase = base;
        toggle._thumb = ImageOn(base).Owner();
        toggle._thumbEffect = base.AddComponent<PVA::GUI::UiRippleVfxSwitchThumb>();
        object.SetActive(true);
    }
    void Button(engine::Vector2 at)
    {
        auto& object = Object(harness.RootCanvas(), at, {240, 110});
        object.SetActive(false);
        // The background is on the button's own object, while label and ripple are children of the
        // same 240 x 110 size, the ripple created after the label.
        auto& background = object.AddComponent<engine::Image>();
        auto& label = Object(object, {0, 0}, {240, 110}).AddComponent<PVA::GUI::UiLabel>();
        auto& ripple = Object(object, {0, 0}, {240, 110}).AddComponent<PVA::GUI::UiRipplePressedVfx>();
        ripple._effectDuration = 1e6f; // grows for the whole run
        auto& button = object.AddComponent<PVA::GUI::UiButton>();
        button._mainGraphic = background;
        button._label = label;
        button._rippleVfx = ripple;
        object.SetActive(true);
        button.SetText("BUTTON");
    }
    // One measured frame: the scene is stepped first, so the render shows the state of this frame.
    // Using the result of Render keeps the call from being optimised away.
    void Frame()
    {
        harness.Step();
        benchmark::DoNotOptimize(renderer.Render());
    }

    // Members are built in the order written, and that order matters: the platform exists before
    // the renderer and the text backend, and the harness before the tween manager and the
    // renderer, which take its scheduler and scene.
    engine::qt::QtPlatform& platform = Platform();
    PVA::GUI::ThemeSettingsInstallers theme{std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings"};
    engine::Container container;
    engine::SceneHarness harness;
    engine::TweenManager tweens{harness.GetScheduler()};
    engine::qt::SceneRenderer renderer{harness.GetScene()};
    engine::qt::QtTextBackend text{PVA_FONT_DIR};
};

// Baseline: a frame of the empty screen.
void BM_EmptyScreenFrame_Baseline(benchmark::State& state)
{
    KitScreen screen(false);
    for (auto _ : state) {
        screen.Frame();
    }
}
BENCHMARK(BM_EmptyScreenFrame_Baseline)->Unit(benchmark::kMicrosecond);

// Target: at most 50 us.
void BM_KitScreenIdleFrame(benchmark::State& state)
{
    // Nothing is pressed, so no ripple is started by a pointer and the frame shows what the 50
    // components cost at rest.
    KitScreen screen(true);
    for (auto _ : state) {
        screen.Frame();
    }
}
BENCHMARK(BM_KitScreenIdleFrame)->Unit(benchmark::kMicrosecond);

// Target: at most 2 ms. The first button is held down, so its ripple grows in every frame.
void BM_KitScreenFrameWithOneRipple(benchmark::State& state)
{
    KitScreen screen(true);
    // Half of 1080 x 1920 is (540, 960), and the first button stands at (170, 800) from there,
    // which gives (710, 1760). No release follows, so the press lasts through all frames.
    screen.harness.PointerDown({540 + 170, 960 + 800});
    for (auto _ : state) {
        screen.Frame();
    }
    // One more render after the loop, outside the timing, supplies the number for the counter.
    state.counters["drawn"] = static_cast<double>(screen.renderer.Render());
}
BENCHMARK(BM_KitScreenFrameWithOneRipple)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
