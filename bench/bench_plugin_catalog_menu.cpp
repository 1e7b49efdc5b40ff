// The plugin catalog menu in the composed editor over a catalogue of 200 plugins with 20
// parameters each, in 10 categories: opening the menu at the top, each step down (a category's
// plugins, a plugin's parameters as the desktop's answer arrives) and back, and one keystroke of
// the search; next to the bare name filter of the same 200 plugins.
#include "QtComposedBenchApp.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeFactory.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/LabelModel.h"
#include "model/properties/Property.h"
#include "network/NetworkDependencyManager.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "panels/plugins/PluginCatalogMenuItemView.h"
#include "panels/plugins/PluginCatalogMenuStateController.h"
#include "panels/plugins/PluginCatalogMenuView.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "shell/states/ActionBarStateController.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <stdexcept>

namespace {

using Level = PVA::Network::NetworkPluginEntityType;
// The rows a level shows are checked against these counts: 10 at the top, 20 inside a category and
// 20 inside a plugin.
constexpr int kCategories = 10;
constexpr int kPluginsPerCategory = 20;
constexpr int kParameters = 20;

// Catalogue and Parameters both take their ids from here, so that an answer names a plugin the
// catalogue holds.
std::string PluginUid(int plugin) { return "p" + std::to_string(plugin); }

std::string Catalogue()
{
    nlohmann::json categories = nlohmann::json::array();
    nlohmann::json plugins = nlohmann::json::array();
    nlohmann::json memberships = nlohmann::json::array();
    nlohmann::json filters = nlohmann::json::array();
    for (int c = 0; c < kCategories; ++c) {
        categories.push_back({{"PluginCategoryUID", "cat" + std::to_string(c)}, {"PluginCategoryName", "Category " + std::to_string(c)},
                              {"PluginCategoryUIDescription", "Plugins of group " + std::to_string(c)}});
        for (int p = 0; p < kPluginsPerCategory; ++p) {
            // Numbers run on through the categories: c = 3 and p = 5 give plugin 65.
            const int plugin = c * kPluginsPerCategory + p;
            char name[32];
            // Three digits with leading zeros make the two search texts differ in reach: 100 names
            // begin with Plugin 0 (000 to 099) and ten with Plugin 01 (010 to 019).
            std::snprintf(name, sizeof name, "Plugin %03d", plugin);
            plugins.push_back({{"PluginUID", PluginUid(plugin)}, {"ServiceUID", "svc"}, {"PluginName", name}, {"PluginNameInternal", name},
                               {"PluginDescription", "A plugin of the bench"}, {"PluginNameWithIO", std::string(name) + " (O)"},
                               {"AvailableDirectionFlag", "O"}});
            memberships.push_back({{"PluginUID", PluginUid(plugin)}, {"PluginCategoryUID", "cat" + std::to_string(c)}});
            filters.push_back({{"PluginUID", PluginUid(plugin)}, {"PluginParamValueType", "text"}, {"ValueTypeDirectionFlag", "O"}});
        }
    }
    nlohmann::json catalogue{{"Service", {{{"ServiceUID", "svc"}, {"ServiceName", "Bench"}, {"ServiceCode", "BEN"}}}},
                             {"Event", nlohmann::json::array()},
                             {"Category", categories},
                             {"PluginCategory", memberships},
                             {"PluginParamFilter", filters},
                             {"Plugin", plugins}};
    return catalogue.dump();
}

std::string Parameters(int plugin)
{
    nlohmann::json params = nlohmann::json::array();
    for (int i = 0; i < kParameters; ++i) {
        // Numbers and flags are written as text, and positions count from 1: for plugin 0, i = 0
        // becomes p0-0 at position 1.
        params.push_back({{"PluginUID", PluginUid(plugin)}, {"PluginParamUID", PluginUid(plugin) + "-" + std::to_string(i)},
                          {"PluginParamName", "Parameter " + std::to_string(i)}, {"PluginParamValue", "value"}, {"PluginParamIODirection", "O"},
                          {"PluginParamDescription", "A parameter of the bench"}, {"PluginParamOrdinalPosition", std::to_string(i + 1)},
                          {"PluginParamValueIsNullable", "true"}, {"PluginParamValueType", "text"}});
    }
    return nlohmann::json{{"PluginParam", params}}.dump();
}

// The composed app with the catalogue held and a label's text to link.
class CatalogApp : public QtComposedBenchApp {
public:
    // Composes the app, loads the catalogue and prepares the data the menu opens with. It does not
    // open the menu itself; a benchmark that needs it does so through Levels().
    void Open()
    {
        StartComposed();
        // A refused catalogue throws, so that no benchmark goes on to time an empty menu.
        if (!Catalog().Initialize(Catalogue())) {
            throw std::runtime_error("the catalogue was refused");
        }
        // This mark is made through the class and not through an object of the app, so Close
        // resets it before the next benchmark composes an app of its own.
        PVA::Network::NetworkDependencyManager::AddCompletedDependency(PVA::Network::NetworkDependencyType::PluginData);
        label_ = PVA::Core::Models::ControlModel::Make<PVA::Core::Models::LabelModel>();
        auto text = std::make_shared<PVA::Core::Models::Property>(PVA::Core::Models::PropertyType::Text);
        text->SetParent(label_);
        label_->AddProperty(text);
        data_ = std::make_shared<PVA::GUI::PluginCatalogSharedData>();
        data_->Control = label_;
        data_->Attribute = container_->Resolve<PVA::Core::Models::Attribute::CustomFactory>().Create(PVA::Core::Models::AttributeType::Text, text,
                                                                                                     nullptr, nullptr);
        data_->OnPluginParameterSelected = [](auto) {};
    }
    // Called last in each benchmark, after its result has been checked, because Rows() still needs
    // the composed app.
    void Close()
    {
        PVA::Network::NetworkDependencyManager::Reset();
        StopComposed();
    }
    // The accessors resolve on each call instead of keeping a reference, and the benchmarks rely
    // on getting the same object back: the catalogue loaded in Open is the one later calls search.
    PVA::Network::NetworkPluginCatalogService& Catalog() { return container_->Resolve<PVA::Network::NetworkPluginCatalogService>(); }
    PVA::GUI::PluginCatalogMenuStateController& Levels() { return container_->Resolve<PVA::GUI::PluginCatalogMenuStateController>(); }
    PVA::GUI::PluginCatalogMenuController& Menu() { return container_->Resolve<PVA::GUI::PluginCatalogMenuController>(); }
    PVA::GUI::ActionBarStateController& Bar() { return container_->Resolve<PVA::GUI::ActionBarStateController>(); }
    std::size_t Rows() { return Menu().View().MenuItems().size(); }
    const std::shared_ptr<PVA::GUI::PluginCatalogSharedData>& Data() const { return data_; }
    // What a row holds depends on the level shown: Entity(0) is a category at the top and a plugin
    // one step down. The index must be below Rows().
    std::shared_ptr<PVA::Network::INetworkPluginEntity> Entity(int index) { return Menu().View().MenuItems()[static_cast<std::size_t>(index)]->Model().Entity; }

private:
    std::shared_ptr<PVA::Core::Models::ControlModel> label_;
    std::shared_ptr<PVA::GUI::PluginCatalogSharedData> data_;
};

void BM_OpenCatalogTop(benchmark::State& state)
{
    CatalogApp app;
    app.Open();
    for (auto _ : state) {
        app.Levels().Open(app.Data());
    }
    // Looks at what the last iteration left; a wrong count is reported as an error in place of a
    // time.
    if (app.Rows() != kCategories) {
        state.SkipWithError("the top level did not show the categories");
    }
    app.Close();
}
BENCHMARK(BM_OpenCatalogTop)->Unit(benchmark::kMicrosecond);

// From the top into a category: its 20 plugins.
void BM_StepIntoCategory(benchmark::State& state)
{
    CatalogApp app;
    app.Open();
    app.Levels().Open(app.Data());
    // Taken while the top level is showing, since after the first step row 0 is a plugin. Later
    // iterations set the plugin level again for the same category without going back up.
    const auto category = app.Entity(0);
    for (auto _ : state) {
        // std::any keeps the pointer under its exact static type, a shared_ptr to
        // INetworkPluginEntity, so whoever reads it must ask for that type and not for a derived
        // one.
        app.Levels().SetState(Level::Plugin, std::any(category));
    }
    if (app.Rows() != kPluginsPerCategory) {
        state.SkipWithError("the category did not list its plugins");
    }
    app.Close();
}
BENCHMARK(BM_StepIntoCategory)->Unit(benchmark::kMicrosecond);

// Into a plugin, its 20 parameters listed as the desktop's answer arrives.
void BM_StepIntoPluginWithAnswer(benchmark::State& state)
{
    CatalogApp app;
    app.Open();
    app.Levels().Open(app.Data());
    app.Levels().SetState(Level::Plugin, std::any(app.Entity(0)));
    const auto plugin = app.Entity(0);
    // Made for p0, so row 0 of the first category has to be that plugin. The text is built once,
    // outside the measured loop.
    const auto answer = Parameters(0);
    for (auto _ : state) {
        app.Levels().SetState(Level::PluginParams, std::any(plugin));
        app.Catalog().SetPluginParamInfo(answer);
    }
    if (app.Rows() != kParameters) {
        state.SkipWithError("the plugin did not list its parameters");
    }
    app.Close();
}
BENCHMARK(BM_StepIntoPluginWithAnswer)->Unit(benchmark::kMicrosecond);

// One step back from the plugins of a category to the top.
void BM_StepBack(benchmark::State& state)
{
    CatalogApp app;
    app.Open();
    app.Levels().Open(app.Data());
    const auto category = app.Entity(0);
    for (auto _ : state) {
        // Puts the menu back one level down with the clock stopped; without this the second
        // iteration would step back from the top, where no category is open.
        state.PauseTiming();
        app.Levels().Open(app.Data());
        app.Levels().SetState(Level::Plugin, std::any(category));
        state.ResumeTiming();
        app.Levels().StepBack();
    }
    if (app.Rows() != kCategories) {
        state.SkipWithError("the step back did not reach the top");
    }
    app.Close();
}
BENCHMARK(BM_StepBack)->Unit(benchmark::kMicrosecond);

// A keystroke in the search: the list of the plugins found is rebuilt.
void BM_SearchKeystroke(benchmark::State& state)
{
    CatalogApp app;
    app.Open();
    app.Bar().SetState(PVA::GUI::ActionBarStateType::Search);
    app.Levels().Open(app.Data());
    bool longer = false;
    for (auto _ : state) {
        // The two texts alternate, starting with the longer one, so no iteration sets the text
        // that the one before it set.
        longer = !longer;
        app.Menu().SetSearchText(longer ? "plugin 01" : "plugin 0");
    }
    // Only an empty list counts as failure, since the last text depends on the number of
    // iterations: an odd number ends on plugin 01, an even one on plugin 0.
    if (app.Rows() == 0) {
        state.SkipWithError("the search found nothing");
    }
    app.Close();
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// The baseline: the catalog's own name filter over the same 200 plugins, no rows.
void BM_BareNameFilter(benchmark::State& state)
{
    CatalogApp app;
    app.Open();
    bool longer = false;
    std::size_t found = 0;
    for (auto _ : state) {
        // The same texts in the same order as in BM_SearchKeystroke, so the two times can be
        // compared.
        longer = !longer;
        found = app.Catalog().GetPluginsByNameFilter(longer ? "plugin 01" : "plugin 0").size();
        benchmark::DoNotOptimize(found);
    }
    if (found == 0) {
        state.SkipWithError("the filter found nothing");
    }
    app.Close();
}
BENCHMARK(BM_BareNameFilter)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
