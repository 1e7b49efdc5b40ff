/*
 * Runs short SQL expressions on a private in-memory SQLite connection and returns the first column
 * of the first row as text. The constructor restricts the connection before any expression reaches
 * it; GetResult then takes a statement from Prepare, binds the parameters, steps once and resets
 * it. Prepared statements are owned by the cache and must be gone before the connection closes.
 * The progress counter is shared with SQLite's callback and starts from zero for each evaluation.
 */
#include "plugins/expressions/Query.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace PVA::Core::SQLlite {

namespace {

// Size limits: an expression cannot build a huge text or blob, nest deeply or attach files.
constexpr std::array<std::pair<int, int>, 11> kLimits{{
    {SQLITE_LIMIT_LENGTH, 1'000'000},
    {SQLITE_LIMIT_SQL_LENGTH, 100'000},
    {SQLITE_LIMIT_COLUMN, 100},
    {SQLITE_LIMIT_EXPR_DEPTH, 100},
    {SQLITE_LIMIT_COMPOUND_SELECT, 8},
    {SQLITE_LIMIT_VDBE_OP, 25'000},
    {SQLITE_LIMIT_FUNCTION_ARG, 32},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 1'000},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 1'000},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 0},
}};

// Reading only: a select, its functions and (table-less) common table expressions.
int ReadOnlyAuthorizer(void*, int action, const char*, const char*, const char*, const char*)
{
    // SQLite asks this while it compiles a statement, so a denied action makes the prepare fail
    // and nothing runs. Actions not listed here are refused by default.
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_FUNCTION:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

constexpr int kProgressStep = 1'000;

// SQLite calls this about every kProgressStep instructions, and a nonzero return interrupts the
// statement. With a budget of 2,000,000, call 2,000 still passes and call 2,001 stops it.
int StopOverBudget(void* calls)
{
    auto& count = *static_cast<int*>(calls);
    return ++count * kProgressStep > Query::InstructionBudget ? 1 : 0;
}

bool IsBlank(std::string_view text)
{
    // The unsigned type matters: std::isspace is undefined for negative char values, which bytes
    // of UTF-8 text can be. Empty text counts as blank.
    for (const unsigned char c : text) {
        if (!std::isspace(c)) {
            return false;
        }
    }
    return true;
}

// Whole numbers as integers, other numbers as reals, everything else as its text.
int Bind(sqlite3_stmt* statement, int index, const PVA::Core::Models::DynamicValue& value)
{
    if (const auto* whole = std::get_if<std::int32_t>(&value.Get())) {
        return sqlite3_bind_int64(statement, index, *whole);
    }
    if (const auto* number = std::get_if<float>(&value.Get())) {
        const double real = *number;
        // A whole float is bound as an integer, so 3.0 takes part as 3 and "? / 2" gives 1, while
        // 2.5 stays real. The bound of 9.0e15 keeps the cast in range; infinities and NaN fail the
        // test and go on as reals.
        if (std::isfinite(real) && std::floor(real) == real && std::fabs(real) < 9.0e15) {
            return sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(real));
        }
        return sqlite3_bind_double(statement, index, real);
    }
    const auto text = value.ToString();
    // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the local string dies
    // on return, before the statement is stepped.
    return sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

} // namespace

void Query::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Query::Query()
{
    // NOMUTEX leaves out SQLite's own locking, so the connection must not be used by two threads
    // at once.
    if (sqlite3_open_v2(":memory:", &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle. Its message is read before the close, and the
        // close happens here because the destructor does not run when a constructor throws.
        const std::string error = connection_ ? sqlite3_errmsg(connection_) : "out of memory";
        sqlite3_close(connection_);
        throw std::runtime_error("Cannot open the in-memory expression database: " + error);
    }
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(connection_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    for (const auto& [limit, value] : kLimits) {
        sqlite3_limit(connection_, limit, value);
    }
    sqlite3_set_authorizer(connection_, &ReadOnlyAuthorizer, nullptr);
    // SQLite keeps the address of progressCalls_, so the object must stay where it is for as long
    // as the connection is open.
    sqlite3_progress_handler(connection_, kProgressStep, &StopOverBudget, &progressCalls_);
}

Query::~Query()
{
    Dispose();
}

void Query::Dispose()
{
    // Statements are finalized first, since sqlite3_close refuses to close a connection that still
    // has some. Clearing the pointer lets the destructor call this again after an explicit
    // Dispose.
    statements_.clear();
    if (connection_) {
        sqlite3_close(connection_);
        connection_ = nullptr;
    }
}

Query::Result Query::Fail(std::string error) const
{
    Result result;
    result.Error = std::move(error);
    return result;
}

sqlite3_stmt* Query::Prepare(const std::string& query, std::string& error)
{
    // The key is the text without "SELECT ". The returned pointer is borrowed from the cache and
    // lasts until the cache is cleared, so callers must not keep it across another Prepare. Failed
    // texts are not cached and are compiled again each time.
    if (const auto found = statements_.find(query); found != statements_.end()) {
        return found->second.get();
    }
    const auto text = "SELECT " + query;
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(connection_, text.c_str(), static_cast<int>(text.size()), SQLITE_PREPARE_PERSISTENT, &raw, &tail) != SQLITE_OK) {
        error = sqlite3_errmsg(connection_);
        sqlite3_finalize(raw);
        return nullptr;
    }
    if (!raw) {
        error = "no statement";
        return nullptr;
    }
    // Ownership is taken here so that the refusals below finalize the statement on return.
    Statement statement(raw);
    // One statement only: anything after it ("; DELETE ...") refuses the whole expression.
    if (tail && !IsBlank(std::string_view(tail, static_cast<std::size_t>(text.c_str() + text.size() - tail)))) {
        // For "1; DELETE FROM t" the tail is " DELETE FROM t" and the text is refused, while "1; "
        // leaves only a blank and passes.
        error = "more than one statement";
        return nullptr;
    }
    if (!sqlite3_stmt_readonly(raw)) {
        error = "not a read-only expression";
        return nullptr;
    }
    // A full cache is dropped as a whole: the 257th distinct text clears the 256 before it, and
    // later uses prepare them anew.
    if (statements_.size() >= CachedStatements) {
        statements_.clear();
    }
    return statements_.emplace(query, std::move(statement)).first->second.get();
}

Query::Result Query::GetResult(const std::string& query, const std::vector<PVA::Core::Models::DynamicValue>& parameters)
{
    if (IsBlank(query)) {
        Result blank;
        blank.Ok = true;
        return blank;
    }
    if (!connection_) {
        return Fail("the expression database is closed");
    }
    std::string error;
    auto* statement = Prepare(query, error);
    if (!statement) {
        return Fail(error);
    }
    // A cached statement keeps its last run's bindings, and SQLite refuses to bind to one that has
    // been stepped but not reset.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // The text may hold markers of its own; only the ones made for references get values.
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters.size())) {
        return Fail("the expression has " + std::to_string(sqlite3_bind_parameter_count(statement)) + " parameters, not " +
                    std::to_string(parameters.size()));
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // SQLite numbers parameters from 1, the vector from 0.
        if (Bind(statement, static_cast<int>(i + 1), parameters[i]) != SQLITE_OK) {
            return Fail(sqlite3_errmsg(connection_));
        }
    }
    // Without this the counts of earlier evaluations would add up and stop a cheap expression.
    progressCalls_ = 0;
    Result result;
    switch (sqlite3_step(statement)) {
    case SQLITE_ROW:
        result.Ok = true;
        // SQL NULL gives an Ok result without value, which differs from an empty text.
        if (sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            // The text is fetched before its byte count because the fetch may convert the value,
            // and it is copied because the reset below invalidates the pointer.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            result.Value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        }
        break;
    // No row at all, as with "1 WHERE 0", is also Ok without value.
    case SQLITE_DONE:
        result.Ok = true;
        break;
    default:
        // Runtime errors and an exhausted budget both end here; the message is read before the
        // reset.
        result = Fail(sqlite3_errmsg(connection_));
        break;
    }
    sqlite3_reset(statement);
    return result;
}

} // namespace PVA::Core::SQLlite
