/*
 * A distinct type for work asked of a session that is not open, so callers can catch it apart from
 * other failures.
 */
#pragma once

#include "database/SessionFileException.h"

namespace Orvenna {
namespace Database {

class SessionFileNotOpenException : public SessionFileException
{
public:
    explicit SessionFileNotOpenException(std::string message);
    explicit SessionFileNotOpenException(const char *message);
    ~SessionFileNotOpenException() override;
};

} // namespace Database
} // namespace Orvenna
