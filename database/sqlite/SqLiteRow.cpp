/*
 * Reads column values of a statement's current row straight from SQLite, converting them to C++
 * and Qt types. Access by name goes through the statement's column map, which throws for an
 * unknown name; an index is passed on unchecked. Test the row first, because every getter uses the
 * statement pointer, which is null in an absent row.
 */
#include "database/sqlite/SqLiteRow.h"

#include "database/sqlite/SqLiteStatement.h"

#include <sqlite3.h>

namespace Orvenna {
namespace Database {

SqLiteRow::SqLiteRow(const SqLiteStatement *statement) : m_statement(statement) {}

int SqLiteRow::getInt(const std::string &column) const
{
    return getInt(m_statement->columnIndex(column));
}

// NULL reads as 0. Only the low 32 bits of a larger integer arrive: 4294967297 gives 1, so use
// getInt64 for such columns.
int SqLiteRow::getInt(int index) const
{
    return sqlite3_column_int(m_statement->statementHandle(), index);
}

std::int64_t SqLiteRow::getInt64(const std::string &column) const
{
    return getInt64(m_statement->columnIndex(column));
}

std::int64_t SqLiteRow::getInt64(int index) const
{
    return sqlite3_column_int64(m_statement->statementHandle(), index);
}

// SQLite stores doubles; a float bound by SqLiteStatement was widened exactly, so it comes back
// unchanged.
float SqLiteRow::getFloat(const std::string &column) const
{
    return static_cast<float>(
        sqlite3_column_double(m_statement->statementHandle(), m_statement->columnIndex(column)));
}

bool SqLiteRow::getBool(const std::string &column) const
{
    return getInt(column) != 0;
}

std::string SqLiteRow::getString(const std::string &column) const
{
    return getString(m_statement->columnIndex(column));
}

std::string SqLiteRow::getString(int index) const
{
    sqlite3_stmt *statement = m_statement->statementHandle();
    // Fetch the pointer before the length, as the fetch may convert the value. Reading bytes with
    // a length keeps embedded zeros; NULL and empty both give an empty string.
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, index));
    const int length = sqlite3_column_bytes(statement, index);
    if (!bytes || length <= 0)
        return {};
    return std::string(bytes, static_cast<std::size_t>(length));
}

QString SqLiteRow::getQString(const std::string &column) const
{
    sqlite3_stmt *statement = m_statement->statementHandle();
    const int index = m_statement->columnIndex(column);
    // This call converts the value to UTF-16, so the size must be asked for afterwards. It is in
    // bytes: "abc" gives 6, halved to 3 units.
    const auto *units = static_cast<const ushort *>(sqlite3_column_text16(statement, index));
    const int length = sqlite3_column_bytes16(statement, index) / 2;
    if (!units || length <= 0)
        return {};
    return QString::fromUtf16(units, length);
}

QByteArray SqLiteRow::getByteArray(int index) const
{
    sqlite3_stmt *statement = m_statement->statementHandle();
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, index));
    const int length = sqlite3_column_bytes(statement, index);
    if (!bytes || length <= 0)
        return {};
    // Copies the bytes, since SQLite's buffer lasts only until the statement moves on.
    return QByteArray(bytes, length);
}

} // namespace Database
} // namespace Orvenna
