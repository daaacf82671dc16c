/*
 * Wraps one prepared statement: it is compiled and its columns indexed once, then bound, stepped
 * and reset for each run. SQLite rejects new bindings on a statement that has been stepped and not
 * reset, so call reset() between runs. Failed steps reset the statement themselves. Names of a
 * parameter list are remembered by position, which spares repeated lookups and tells whether a
 * list covers all parameters.
 */
#include "database/sqlite/SqLiteStatement.h"

#include "database/sqlite/SqLiteException.h"

#include <sqlite3.h>

#include <utility>

namespace Orvenna {
namespace Database {

SqLiteStatement::SqLiteStatement(std::shared_ptr<sqlite3> database, std::string sql)
    : m_sql(std::move(sql)), m_database(std::move(database))
{
    sqlite3_stmt *statement = nullptr;
    const int result = sqlite3_prepare_v2(m_database.get(), m_sql.c_str(), static_cast<int>(m_sql.size()),
                                          &statement, nullptr);
    if (result != SQLITE_OK) {
        SqLiteException failure(m_database.get(), result);
        sqlite3_finalize(statement);
        throw failure;
    }
    // Members are destroyed in reverse order, so the statement is finalized before this object
    // lets go of the database handle; SQLite refuses to close a connection with live statements.
    m_statement.reset(statement, [](sqlite3_stmt *s) { sqlite3_finalize(s); });
    m_parameterCount = sqlite3_bind_parameter_count(statement);

    const int count = sqlite3_column_count(statement);
    m_columns.reserve(static_cast<std::size_t>(count));
    // With duplicate column names the last one wins: two columns called "id" at 0 and 2 leave 2 in
    // the map, and the first is reachable by index only.
    for (int i = 0; i < count; ++i) {
        const char *name = sqlite3_column_name(statement, i);
        if (name)
            m_columns[name] = i;
    }
}

// Stored as a BLOB, so bytes and embedded zeros stay as they are and getString returns them
// unchanged. An empty string becomes a zero-length BLOB, not NULL.
void SqLiteStatement::bind(int index, const std::string &value)
{
    const int result = sqlite3_bind_blob(m_statement.get(), index, value.data(),
                                         static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (result != SQLITE_OK)
        throw SqLiteException(m_database.get(), result);
}

void SqLiteStatement::bind(int index, const QByteArray &value)
{
    const int result =
        sqlite3_bind_blob(m_statement.get(), index, value.constData(), value.size(), SQLITE_TRANSIENT);
    if (result != SQLITE_OK)
        throw SqLiteException(m_database.get(), result);
}

// SQLite wants the length in bytes: 3 UTF-16 units are passed as 6.
void SqLiteStatement::bind(int index, const QString &value)
{
    const int result =
        sqlite3_bind_text16(m_statement.get(), index, value.utf16(), value.size() * 2, SQLITE_TRANSIENT);
    if (result != SQLITE_OK)
        throw SqLiteException(m_database.get(), result);
}

void SqLiteStatement::bind(int index, int value)
{
    const int result = sqlite3_bind_int(m_statement.get(), index, value);
    if (result != SQLITE_OK)
        throw SqLiteException(m_database.get(), result);
}

// The width of long depends on the platform; widening it loses nothing.
void SqLiteStatement::bind(int index, long value)
{
    bind(index, static_cast<long long>(value));
}

void SqLiteStatement::bind(int index, long long value)
{
    const int result = sqlite3_bind_int64(m_statement.get(), index, value);
    if (result != SQLITE_OK)
        throw SqLiteException(m_database.get(), result);
}

void SqLiteStatement::bind(int index, float value)
{
    const int result = sqlite3_bind_double(m_statement.get(), index, static_cast<double>(value));
    if (result != SQLITE_OK)
        throw SqLiteException(m_database.get(), result);
}

// Sets every parameter to NULL. A reset alone keeps the old values, which would otherwise reach
// the next run.
void SqLiteStatement::clearBindings()
{
    sqlite3_clear_bindings(m_statement.get());
}

// The name includes its prefix, as in ":id".
int SqLiteStatement::parameterIndex(const std::string &name) const
{
    return sqlite3_bind_parameter_index(m_statement.get(), name.c_str());
}

// A different name at a known position is looked up again. That also makes the cached coverage
// answer stale and drops the shared list, which no longer describes the positions.
int SqLiteStatement::parameterIndex(std::size_t position, const std::string &name)
{
    if (position < m_parameterPositions.size()) {
        auto &remembered = m_parameterPositions[position];
        if (remembered.first != name) {
            remembered = {name, parameterIndex(name)};
            m_positionsChanged = true;
            m_resolvedNames.reset();
        }
        return remembered.second;
    }
    // Only the next free position is appended. With two remembered, position 2 is added, but
    // position 5 is just looked up, so rememberedIndex must not be asked for it.
    if (position == m_parameterPositions.size()) {
        m_parameterPositions.emplace_back(name, parameterIndex(name));
        m_positionsChanged = true;
        m_resolvedNames.reset();
        return m_parameterPositions.back().second;
    }
    return parameterIndex(name);
}

void SqLiteStatement::resolveParameters(const std::shared_ptr<const std::vector<std::string>> &names)
{
    // Comparing pointers is enough: the list is const, and holding it keeps its address from being
    // reused.
    if (!names || names == m_resolvedNames)
        return;
    for (std::size_t position = 0; position < names->size(); ++position)
        parameterIndex(position, (*names)[position]);
    // Set after the loop, because any changed position clears it. Positions beyond a shorter list
    // stay remembered, and bindsEveryParameter then fails on the count.
    m_resolvedNames = names;
}

// The counts are equal, so distinct indexes within range must cover every parameter. With three
// parameters, indexes 1, 3, 3 fail at the second 3; an unknown name fails with 0.
bool SqLiteStatement::bindsEveryParameter(std::size_t count)
{
    if (count != m_parameterPositions.size() || count != static_cast<std::size_t>(m_parameterCount))
        return false;
    if (m_positionsChanged) {
        // One slot more than the count, as SQLite numbers parameters from 1.
        std::vector<bool> seen(count + 1, false);
        m_positionsCoverAll = true;
        for (const auto &position : m_parameterPositions) {
            const int index = position.second;
            if (index <= 0 || index > m_parameterCount || seen[static_cast<std::size_t>(index)]) {
                m_positionsCoverAll = false;
                break;
            }
            seen[static_cast<std::size_t>(index)] = true;
        }
        m_positionsChanged = false;
    }
    return m_positionsCoverAll;
}

// Names must match exactly, including case, unlike column names in SQL.
int SqLiteStatement::columnIndex(const std::string &name) const
{
    const auto found = m_columns.find(name);
    if (found == m_columns.end()) {
        const char *text = sqlite3_sql(m_statement.get());
        throw SqLiteException("Unable to find column: \"" + name + "\" from query: \"" +
                                  std::string(text ? text : "") + "\n",
                              -1);
    }
    return found->second;
}

// sqlite3_reset repeats the error of a failed last step. The step methods here already reset after
// a failure, so that error does not surface again.
void SqLiteStatement::reset()
{
    const int result = sqlite3_reset(m_statement.get());
    if (result != SQLITE_OK)
        throw SqLiteException(m_database.get(), result);
}

// A successful run is not reset here; do that before binding new values.
int SqLiteStatement::execute()
{
    const int result = sqlite3_step(m_statement.get());
    if (result == SQLITE_DONE)
        return sqlite3_changes(m_database.get());

    // Build the failure first, then reset, so the next run of this statement starts clean.
    auto fail = [this](const SqLiteException &failure) {
        sqlite3_reset(m_statement.get());
        throw failure;
    };
    if (result == SQLITE_ROW)
        fail(SqLiteException(m_sql + " The query execute() does not support results. Use executeStep.",
                             SQLITE_ROW));
    // The connection's message is used only when its current error is the one this step returned;
    // otherwise it could describe another call.
    if (result == sqlite3_errcode(m_database.get()))
        fail(SqLiteException(m_database.get(), *this, result));
    fail(SqLiteException("Check the query " + m_sql, result));
    // Not reached, since fail always throws, but the compiler cannot tell.
    return 0;
}

SqLiteRow SqLiteStatement::executeStep()
{
    const int result = sqlite3_step(m_statement.get());
    // The row points at this object, not at the shared handle, so a copy of the statement does not
    // keep it valid.
    if (result == SQLITE_ROW)
        return SqLiteRow(this);
    if (result == SQLITE_DONE || result == SQLITE_OK)
        return SqLiteRow();
    // Taken before the reset, which may change the connection's message.
    SqLiteException failure(m_database.get(), result);
    sqlite3_reset(m_statement.get());
    throw failure;
}

} // namespace Database
} // namespace Orvenna
