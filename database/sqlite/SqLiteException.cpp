/*
 * Turns SQLite's error state into an exception by copying message and codes out of the connection
 * at construction. Build it before any further call on the handle, since a reset, finalize or
 * close may replace or free what it reads.
 */
#include "database/sqlite/SqLiteException.h"

#include "database/sqlite/SqLiteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace Orvenna {
namespace Database {

namespace {

// SQLite owns the text and may overwrite it on the next call, hence the copy.
std::string messageOf(sqlite3 *handle)
{
    const char *message = sqlite3_errmsg(handle);
    return message ? std::string(message) : std::string();
}

} // namespace

SqLiteException::SqLiteException(std::string message, int code)
    : SessionFileException(std::move(message)), m_code(code), m_extendedCode(-1)
{}

// For calls that return no result code, such as starting a backup.
SqLiteException::SqLiteException(sqlite3 *handle)
    : SessionFileException(messageOf(handle)), m_code(sqlite3_errcode(handle)),
      m_extendedCode(sqlite3_extended_errcode(handle))
{}

SqLiteException::SqLiteException(sqlite3 *handle, int code)
    : SessionFileException(messageOf(handle)), m_code(code), m_extendedCode(sqlite3_extended_errcode(handle))
{}

SqLiteException::SqLiteException(sqlite3 *handle, const SqLiteStatement &statement, int code)
    : SessionFileException(statement.sql() + "\nERROR: " + messageOf(handle)), m_code(code),
      m_extendedCode(sqlite3_extended_errcode(handle))
{}

SqLiteException::~SqLiteException() = default;

} // namespace Database
} // namespace Orvenna
