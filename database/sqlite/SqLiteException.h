#pragma once

#include "database/SessionFileException.h"

struct sqlite3;

namespace Orvenna {
namespace Database {

class SqLiteStatement;

// A failure of SQLite itself or of the access layer over it.
class SqLiteException : public SessionFileException
{
public:
    // A text of the layer's own; extendedCode is -1.
    SqLiteException(std::string message, int code);
    // The connection's message, error code and extended code.
    explicit SqLiteException(sqlite3 *handle);
    // The connection's message and extended code with the given code.
    SqLiteException(sqlite3 *handle, int code);
    // The statement's SQL, "\nERROR: " and the connection's message.
    SqLiteException(sqlite3 *handle, const SqLiteStatement &statement, int code);
    ~SqLiteException() override;

    int code() const noexcept { return m_code; }
    int extendedCode() const noexcept { return m_extendedCode; }

private:
    int m_code;
    int m_extendedCode;
};

} // namespace Database
} // namespace Orvenna
