// Text measurement with the DejaVu metrics: fresh layouts of many labels, and the cached
// re-measure of labels whose text did not change.
#include "engine/qt/QtPlatform.h"
#include "engine/qt/text/QtTextBackend.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/text/Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int LabelCount = 1000;

// The members come up in this order before the constructor body runs: the Qt platform first, then
// the text backend, then the harness whose scene gets the labels. They are destroyed in reverse,
// so the scene goes before the backend and the platform.
struct Labels {
    engine::qt::QtPlatform platform{engine::qt::QtPlatform::Display::Offscreen};
    engine::qt::QtTextBackend backend;
    engine::SceneHarness harness{{1080, 1920}};
    std::vector<engine::Text*> texts;

    Labels()
    {
        for (int i = 0; i < LabelCount; ++i) {
            engine::SceneObject& object = harness.GetScene().CreateObject("Label", &harness.RootCanvas());
            object.Transform().SetSizeDelta({160, 40});
            engine::Text& text = object.AddComponent<engine::Text>();
            text.SetFontSize(16);
            // The scene owns the components; these pointers only save looking them up in the
            // loops.
            texts.push_back(&text);
        }
    }
};

// 20 characters each, different per label and per round, so nothing is reused.
std::string LabelText(int label, int round)
{
    // The longest text, such as "Volume 999 step 99", has 18 characters, so resize only pads and
    // never cuts. Label 7 in round 3 gives "Volume 7 step 3xxxxx".
    std::string text = "Volume " + std::to_string(label) + " step " + std::to_string(round % 100);
    text.resize(20, 'x');
    return text;
}

void BM_MeasureThousandLabels(benchmark::State& state)
{
    Labels labels;
    int round = 0;
    for (auto _ : state) {
        // Building and setting the strings is kept out of the timing, which covers only the
        // layouts below.
        state.PauseTiming();
        ++round;
        for (int i = 0; i < LabelCount; ++i) {
            labels.texts[static_cast<std::size_t>(i)]->SetText(LabelText(i, round));
        }
        state.ResumeTiming();
        for (engine::Text* text : labels.texts) {
            benchmark::DoNotOptimize(text->Layout().LineCount());
        }
    }
}
BENCHMARK(BM_MeasureThousandLabels)->Unit(benchmark::kMillisecond);

void BM_RemeasureThousandUnchangedLabels(benchmark::State& state)
{
    Labels labels;
    for (int i = 0; i < LabelCount; ++i) {
        labels.texts[static_cast<std::size_t>(i)]->SetText(LabelText(i, 0));
        // Lays out each label once before timing, so the loop below asks again for a layout whose
        // text is already measured.
        labels.texts[static_cast<std::size_t>(i)]->Layout();
    }
    for (auto _ : state) {
        for (engine::Text* text : labels.texts) {
            benchmark::DoNotOptimize(text->Layout().LineCount());
        }
    }
}
BENCHMARK(BM_RemeasureThousandUnchangedLabels)->Unit(benchmark::kMicrosecond);

} // namespace
