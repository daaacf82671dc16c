/*
 * Keeps the message in a string of its own, so what() can return its characters without
 * allocating; a null C string becomes an empty message.
 */
#include "database/SessionFileException.h"

#include <utility>

namespace Orvenna {
namespace Database {

SessionFileException::SessionFileException(std::string message) : m_message(std::move(message)) {}

SessionFileException::SessionFileException(const char *message) : m_message(message ? message : "") {}

SessionFileException::~SessionFileException() = default;

const char *SessionFileException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace Database
} // namespace Orvenna
