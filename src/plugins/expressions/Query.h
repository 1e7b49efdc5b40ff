#pragma once

#include "model/values/DynamicValue.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace PVA::Core::SQLlite {

// Evaluates one read-only SQL expression in an in-memory database without tables. The
// expression text comes from layouts and catalogue defaults, so it is held to one statement,
// may only read, runs under an instruction budget and size limits, and gets its values as bound
// parameters. Main thread only.
class Query {
public:
    // A failed evaluation carries SQLite's message for the log; the message is never a value.
    struct Result {
        bool Ok = false;
        std::optional<std::string> Value;
        std::string Error;
    };

    // Virtual-machine instructions one expression may run before it is stopped.
    static constexpr int InstructionBudget = 2'000'000;
    // Prepared statements kept, keyed by expression text.
    static constexpr std::size_t CachedStatements = 256;

    Query();
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // "SELECT " + query, with the parameters bound in order. An absent or blank query gives an
    // Ok result without value and does not touch the database.
    Result GetResult(const std::string& query, const std::vector<PVA::Core::Models::DynamicValue>& parameters);
    void Dispose();

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    // The cached statement of the text, prepared on first use; null with the error set.
    sqlite3_stmt* Prepare(const std::string& query, std::string& error);
    Result Fail(std::string error) const;

    sqlite3* connection_ = nullptr;
    std::unordered_map<std::string, Statement> statements_;
    int progressCalls_ = 0;
};

} // namespace PVA::Core::SQLlite
