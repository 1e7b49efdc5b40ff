// The plugin catalog tree built from a desktop answer of 200 plugins with 20 parameters each, and
// from the largest catalog and parameter answer the app keeps, each next to its baseline: the
// same texts only parsed as JSON.
#include "plugins/catalog/NetworkPluginCatalogModel.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "plugins/catalog/PluginCatalogJsonReader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Writes JSON answers once as text, then times turning those texts into a catalog tree. Two
// holders, Answers and LargestAnswers, fill a catalog string and a list of parameter strings in
// their constructors, and each sits in a function-local static that is built on first use.
// BuildTree and ParseOnly are templates that need just those two members, so both sizes run
// through the same loops. The holders are ready before a loop starts, which keeps the writing of
// the texts out of the measured time.
constexpr int kPlugins = 200;
constexpr int kParams = 20;
constexpr int kCategories = 20;

struct Answers {
    std::string catalog;
    std::vector<std::string> params;

    Answers()
    {
        // A default json value is null; indexing it by key makes it an object, and the first
        // push_back on a key makes that entry an array.
        nlohmann::json document;
        const char* codes[] = {"I", "O", "B", "IGV", "OM"};
        for (int c = 0; c < kCategories; ++c) {
            nlohmann::json category{{"PluginCategoryUID", "cat" + std::to_string(c)}, {"PluginCategoryName", "Category " + std::to_string(c)}};
            // Every fourth category is a root and the three after it are its children: for c = 7
            // the parent is cat4, since 7 - 7 % 4 = 4. The 20 categories give five roots, and a
            // parent is always listed before its children.
            if (c % 4 != 0) {
                category["PluginCategoryParentUID"] = "cat" + std::to_string(c - c % 4);
            }
            document["Category"].push_back(category);
        }
        document["Service"].push_back({{"ServiceUID", "svc"}, {"ServiceCode", "AHK"}});
        document["Event"] = {{{"GatewayEventCode", "UI"}, {"GatewayDirection", "I"}}, {{"GatewayEventCode", "OVC"}, {"GatewayDirection", "O"}}};
        for (int p = 0; p < kPlugins; ++p) {
            const auto uid = "plugin" + std::to_string(p);
            document["Plugin"].push_back({{"PluginUID", uid}, {"ServiceUID", "svc"}, {"PluginNameWithIO", "Plugin " + std::to_string(p)},
                                          {"AvailableDirectionFlag", "B"}});
            // The remainder spreads the plugins evenly, ten to a category: plugin23 goes to cat3.
            document["PluginCategory"].push_back({{"PluginUID", uid}, {"PluginCategoryUID", "cat" + std::to_string(p % kCategories)}});
            document["PluginParamFilter"].push_back({{"PluginUID", uid}, {"PluginParamValueType", "Int32"}, {"ValueTypeDirectionFlag", "B"}});
            nlohmann::json answer;
            for (int q = 0; q < kParams; ++q) {
                // The five direction codes take turns, so each occurs four times among a plugin's
                // 20 parameters.
                answer["PluginParam"].push_back({{"PluginUID", uid}, {"PluginParamUID", uid + "-" + std::to_string(q)},
                                                 {"PluginParamName", "Param " + std::to_string(q)}, {"PluginParamValueType", "Int32"},
                                                 {"PluginParamIODirection", codes[q % 5]}, {"PluginParamValue", std::to_string(q)}});
            }
            params.push_back(answer.dump());
        }
        catalog = document.dump();
    }
};

const Answers& TheAnswers()
{
    static const Answers answers;
    return answers;
}

// The catalog tree built from a catalog text and its parameter answers.
template <class Texts>
void BuildTree(benchmark::State& state, const Texts& answers)
{
    for (auto _ : state) {
        std::string problem;
        auto catalog = PVA::Network::PluginCatalogJsonReader::ReadCatalog(answers.catalog, problem);
        catalog->Initialize();
        // The catalog is initialized before the parameters are added to it, one answer at a time:
        // 200 updates for Answers, one for LargestAnswers.
        for (const auto& text : answers.params) {
            catalog->UpdatePlugin(*PVA::Network::PluginCatalogJsonReader::ReadParams(text, problem));
        }
        benchmark::DoNotOptimize(catalog->GetCategories());
    }
}

// Baseline: the same texts parsed into JSON values, nothing built from them.
template <class Texts>
void ParseOnly(benchmark::State& state, const Texts& answers)
{
    for (auto _ : state) {
        auto catalog = nlohmann::json::parse(answers.catalog);
        benchmark::DoNotOptimize(catalog);
        for (const auto& text : answers.params) {
            // The parsed value is freed at the end of each pass, so the baseline pays for
            // releasing it as well as for parsing.
            auto params = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(params);
        }
    }
}

void BM_CatalogTreeFromAnswers(benchmark::State& state) { BuildTree(state, TheAnswers()); }
BENCHMARK(BM_CatalogTreeFromAnswers)->Unit(benchmark::kMillisecond);

void BM_CatalogAnswersParsedOnlyBaseline(benchmark::State& state) { ParseOnly(state, TheAnswers()); }
BENCHMARK(BM_CatalogAnswersParsedOnlyBaseline)->Unit(benchmark::kMillisecond);

// The largest lists the app keeps: a catalog of as many plugins and categories as it reads, each
// plugin in every tenth category, and one plugin's answer of as many parameters as it reads.
struct LargestAnswers {
    std::string catalog;
    std::vector<std::string> params;

    LargestAnswers()
    {
        using Reader = PVA::Network::PluginCatalogJsonReader;
        nlohmann::json document;
        for (std::size_t c = 0; c < Reader::MaxCategories; ++c) {
            document["Category"].push_back({{"PluginCategoryUID", "cat" + std::to_string(c)}});
        }
        for (std::size_t p = 0; p < Reader::MaxPlugins; ++p) {
            const auto uid = "plugin" + std::to_string(p);
            document["Plugin"].push_back({{"PluginUID", uid}, {"AvailableDirectionFlag", "B"}});
            // Plugin p starts in category p % 10 and moves on by 400: plugin13 joins cat3, cat403,
            // cat803 and so on below MaxCategories. Once the list holds MaxOtherEntries entries
            // the condition fails at once, and the plugins that follow are written without a
            // category.
            for (std::size_t c = p % 10; c < Reader::MaxCategories && document["PluginCategory"].size() < Reader::MaxOtherEntries; c += 400) {
                document["PluginCategory"].push_back({{"PluginUID", uid}, {"PluginCategoryUID", "cat" + std::to_string(c)}});
            }
        }
        catalog = document.dump();
        nlohmann::json answer;
        for (std::size_t q = 0; q < Reader::MaxParamsPerAnswer; ++q) {
            // Every entry belongs to plugin0, so the whole answer goes into one plugin.
            answer["PluginParam"].push_back({{"PluginUID", "plugin0"}, {"PluginParamUID", "q" + std::to_string(q)}, {"PluginParamIODirection", "I"}});
        }
        params.push_back(answer.dump());
    }
};

const LargestAnswers& TheLargestAnswers()
{
    static const LargestAnswers answers;
    return answers;
}

void BM_LargestCatalogAndParameterAnswer(benchmark::State& state) { BuildTree(state, TheLargestAnswers()); }
BENCHMARK(BM_LargestCatalogAndParameterAnswer)->Unit(benchmark::kMillisecond);

void BM_LargestAnswersParsedOnlyBaseline(benchmark::State& state) { ParseOnly(state, TheLargestAnswers()); }
BENCHMARK(BM_LargestAnswersParsedOnlyBaseline)->Unit(benchmark::kMillisecond);

} // namespace

