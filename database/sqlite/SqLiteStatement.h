#pragma once

#include "database/sqlite/SqLiteRow.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Orvenna {
namespace Database {

// One prepared statement; copies share it. Only the first statement of the text is prepared.
class SqLiteStatement
{
public:
    SqLiteStatement(std::shared_ptr<sqlite3> database, std::string sql);

    const std::string &sql() const { return m_sql; }

    // 1-based parameter index; SQLite copies the value.
    void bind(int index, const std::string &value);
    void bind(int index, const QByteArray &value);
    void bind(int index, const QString &value);
    void bind(int index, int value);
    void bind(int index, long value);
    void bind(int index, long long value);
    void bind(int index, float value);
    void bind(int index, const char *value) = delete;
    void clearBindings();

    // 0 when the statement has no such parameter.
    int parameterIndex(const std::string &name) const;
    // As parameterIndex, remembering the name at this position of a parameter list: bindings
    // built by the same code give their names in the same order every time.
    int parameterIndex(std::size_t position, const std::string &name);
    // As the call above for every name of the list in order; a list resolved last time is
    // not looked at again.
    void resolveParameters(const std::shared_ptr<const std::vector<std::string>> &names);
    // The index the calls above resolved for this position.
    int rememberedIndex(std::size_t position) const { return m_parameterPositions[position].second; }
    // True when the names remembered at the first `count` positions, and no others, name every
    // parameter of the statement once: binding them leaves nothing of an earlier run.
    bool bindsEveryParameter(std::size_t count);
    // Throws SqLiteException (code -1) for a name that is not a result column.
    int columnIndex(const std::string &name) const;

    void reset();
    // One step of a statement that returns no rows; returns the connection's change count.
    int execute();
    // One step; the absent row once the statement is done.
    SqLiteRow executeStep();

    sqlite3 *databaseHandle() const { return m_database.get(); }
    sqlite3_stmt *statementHandle() const { return m_statement.get(); }

private:
    std::string m_sql;
    std::shared_ptr<sqlite3> m_database;
    std::shared_ptr<sqlite3_stmt> m_statement;
    std::unordered_map<std::string, int> m_columns;
    std::vector<std::pair<std::string, int>> m_parameterPositions;
    // The shared list the remembered positions were resolved from; null once they changed.
    std::shared_ptr<const std::vector<std::string>> m_resolvedNames;
    int m_parameterCount = 0;
    // Whether m_parameterPositions names every parameter once; stale while m_positionsChanged.
    bool m_positionsCoverAll = false;
    bool m_positionsChanged = true;
};

} // namespace Database
} // namespace Orvenna
