// The start's settings: reading and binding every settings record file, with the theme's
// installers and, as the baseline in the same run, without them. The theme's share is the
// difference of the two.
#include "engine/container/Container.h"
#include "foundation/settings/AndroidSettingsInstaller.h"
#include "app/settings/AppSettingsInstaller.h"
#include "app/settings/GuiSettingsInstaller.h"
#include "foundation/settings/InputInstaller.h"
#include "foundation/settings/PluginSettingsInstaller.h"
#include "app/settings/ToastrSettingsInstaller.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The same directory is passed to each installer, so both benchmarks read from one set of files.
const std::filesystem::path Shipped = std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings";

// Both benchmarks run this one body and differ only in withTheme, which is what makes subtracting
// one figure from the other meaningful.
void StartSettings(benchmark::State& state, bool withTheme)
{
    using namespace PVA::Installers;
    for (auto _ : state) {
        // Installers and container are made anew in each iteration, so no bindings carry over. The
        // container is declared later and so is destroyed first, while the installers still exist.
        // Creating and destroying them is timed too.
        std::vector<std::unique_ptr<engine::IInstaller>> installers;
        installers.push_back(std::make_unique<AppSettingsInstaller>(Shipped));
        installers.push_back(std::make_unique<GuiSettingsInstaller>(Shipped));
        installers.push_back(std::make_unique<InputInstaller>(Shipped));
        installers.push_back(std::make_unique<ToastrSettingsInstaller>(Shipped));
        installers.push_back(std::make_unique<AndroidSettingsInstaller>(Shipped));
        installers.push_back(std::make_unique<PluginSettingsInstaller>(Shipped));
        // Added last, so the other six are installed in the same order with or without the theme.
        if (withTheme) {
            installers.push_back(std::make_unique<PVA::GUI::ThemeSettingsInstallers>(Shipped));
        }
        engine::Container container;
        for (auto& installer : installers) {
            container.Install(*installer);
        }
        // Nothing is resolved from the container, so this marks it as used to keep the work from
        // being optimised away.
        benchmark::DoNotOptimize(container);
    }
}

// BENCHMARK registers a function that takes only the state, so these wrappers fix the flag and
// give each case its own name in the results.
void BM_StartSettingsWithoutTheme(benchmark::State& state) { StartSettings(state, false); }
void BM_StartSettingsWithTheme(benchmark::State& state) { StartSettings(state, true); }

} // namespace

BENCHMARK(BM_StartSettingsWithoutTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartSettingsWithTheme)->Unit(benchmark::kMillisecond);
