// Models built from the shipped catalogue for a layout of 20 widgets of 100 controls, and 10,000
// set-attribute expressions evaluated in SQLite; each next to its baseline.
#include "foundation/logging/TestLogger.h"
#include "link/info/WidgetInfo.h"
#include "model/attributes/AttributeFactory.h"
#include "model/properties/PropertyFactory.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/UiVersionService.h"
#include "plugins/expressions/Query.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Times completing records from a parsed macrotype catalogue and evaluating SQL expressions.
// Shipped() parses the catalogue on its first call and hands out the same object from then on, and
// EmptyRecords draws its control types from it. One layout benchmark completes fresh copies of
// those records inside the loop, while the other completes them beforehand and only copies. The
// expression benchmarks share the texts of ExpressionTexts and differ in whether one Query is kept
// across evaluations or each statement is prepared and finalized anew.
constexpr int kWidgets = 20;
constexpr int kControls = 100;
constexpr int kExpressions = 10'000;

struct Catalogue {
    // Declared before manager, whose initializer takes it: members are constructed in this order.
    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager manager{distributor, "/macrotypes.json"};
    std::vector<PVA::Core::Models::ControlType> types;

    Catalogue()
    {
        // Set before the file is parsed; EmptyRecords reads UiVersion() only after its call to
        // Shipped() has brought this about.
        PVA::Network::UiVersionService::SetAppVersion(PVA_APP_VERSION);
        std::ifstream file(std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "macrotypes.json");
        std::ostringstream text;
        text << file.rdbuf();
        manager.Parser().ParseAndStore(text.str());
        for (const auto& macrotype : *distributor.Macrotypes()) {
            // Widgets are completed through calls of their own, so their type is kept out of the
            // control types.
            if (macrotype->ControlType != PVA::Core::Models::ControlType::Widget) {
                types.push_back(macrotype->ControlType);
            }
        }
    }
};

Catalogue& Shipped()
{
    static Catalogue catalogue;
    return catalogue;
}

std::vector<PVA::Network::NetworkEntityModel> EmptyRecords()
{
    std::vector<PVA::Network::NetworkEntityModel> records(kControls);
    for (int i = 0; i < kControls; ++i) {
        // Types are dealt out in turn and start again when they run out: with 30 types, record 42
        // would get types[12]. The list must not be empty, as its size is the divisor.
        records[i].ControlType = Shipped().types[static_cast<std::size_t>(i) % Shipped().types.size()];
        records[i].PresetUidVersion = PVA::Network::UiVersionService::UiVersion();
    }
    return records;
}

// Every widget model, widget record and control record of the layout completed from the catalogue.
void BM_LayoutRecordsFromCatalogue(benchmark::State& state)
{
    auto& catalogue = Shipped();
    const NetworkCore::WidgetInfo info(9, "w1", "name", "1", "", "", "", 0.0f, "", {}, "");
    const auto empty = EmptyRecords();
    PVA::Core::Services::TestLogger logger;
    PVA::Core::Models::Property::CustomFactory properties;
    PVA::Core::Models::Attribute::CustomFactory attributes{logger};
    const PVA::Network::ControlMacrotypeManager::ModelFactories factories{properties, attributes};
    for (auto _ : state) {
        for (int w = 0; w < kWidgets; ++w) {
            auto model = std::make_shared<PVA::Core::Models::WidgetModel>();
            catalogue.manager.InitializeWidgetPropsFromMacrotype(model, factories);
            auto widget = catalogue.manager.GetWidgetPropsFromMacrotype(&info);
            // The records are completed in place, so each widget starts from a new copy of the
            // empty ones; the copying is part of the measured time.
            auto records = empty;
            for (auto& record : records) {
                catalogue.manager.InitializeNetworkEntityPropsFromMacrotype(record, nullptr, nullptr);
            }
            benchmark::DoNotOptimize(model);
            benchmark::DoNotOptimize(widget);
            benchmark::DoNotOptimize(records);
        }
    }
}
BENCHMARK(BM_LayoutRecordsFromCatalogue)->Unit(benchmark::kMillisecond);

// Baseline: copying the same layout's records once they are complete (no lookups, no defaults).
void BM_LayoutRecordsCopyBaseline(benchmark::State& state)
{
    auto& catalogue = Shipped();
    const NetworkCore::WidgetInfo info(9, "w1", "name", "1", "", "", "", 0.0f, "", {}, "");
    const auto widgetDone = catalogue.manager.GetWidgetPropsFromMacrotype(&info);
    auto done = EmptyRecords();
    for (auto& record : done) {
        catalogue.manager.InitializeNetworkEntityPropsFromMacrotype(record, nullptr, nullptr);
    }
    for (auto _ : state) {
        for (int w = 0; w < kWidgets; ++w) {
            auto widget = widgetDone;
            auto records = done;
            benchmark::DoNotOptimize(widget);
            benchmark::DoNotOptimize(records);
        }
    }
}
BENCHMARK(BM_LayoutRecordsCopyBaseline)->Unit(benchmark::kMillisecond);

// 100 expression texts, each evaluated 100 times with new values.
std::vector<std::string> ExpressionTexts()
{
    std::vector<std::string> texts;
    for (int i = 0; i < 100; ++i) {
        // The factor runs from 2 to 101, which makes the texts distinct. SQLite applies || before
        // + and counts text without a leading number as 0 in a sum, so with i = 0 and 60 for both
        // marks the result is 60 * 2 + 0 = 120.
        texts.push_back("? * " + std::to_string(i + 2) + " + CASE WHEN ? > 50 THEN 'high' ELSE 'low' END || ''");
    }
    return texts;
}

void BM_Expressions(benchmark::State& state)
{
    PVA::Core::SQLlite::Query query;
    const auto texts = ExpressionTexts();
    for (auto _ : state) {
        for (int i = 0; i < kExpressions; ++i) {
            // 97 does not divide the 100 texts evenly, so a text meets another value each time it
            // returns: text 0 gets 0, then 3, then 6.
            const float value = static_cast<float>(i % 97);
            auto result = query.GetResult(texts[static_cast<std::size_t>(i) % texts.size()], {value, value});
            benchmark::DoNotOptimize(result);
        }
    }
}
BENCHMARK(BM_Expressions)->Unit(benchmark::kMillisecond);

// Baseline: the same expressions prepared anew for every evaluation, no cache.
void BM_ExpressionsPreparedEachTimeBaseline(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const auto texts = ExpressionTexts();
    for (auto _ : state) {
        for (int i = 0; i < kExpressions; ++i) {
            const auto sql = "SELECT " + texts[static_cast<std::size_t>(i) % texts.size()];
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
            // Parameters are numbered from 1, but result columns from 0.
            sqlite3_bind_int64(statement, 1, i % 97);
            sqlite3_bind_int64(statement, 2, i % 97);
            sqlite3_step(statement);
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
            // The column text belongs to the statement and ends with it, so it is read first.
            // Every statement must be finalized, or sqlite3_close would refuse to close the
            // connection.
            sqlite3_finalize(statement);
        }
    }
    sqlite3_close(db);
}
BENCHMARK(BM_ExpressionsPreparedEachTimeBaseline)->Unit(benchmark::kMillisecond);

} // namespace
