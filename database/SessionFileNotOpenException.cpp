/*
 * Both constructors pass the message to SessionFileException, which stores it and returns it from
 * what(); this type adds no state.
 */
#include "database/SessionFileNotOpenException.h"

#include <utility>

namespace Orvenna {
namespace Database {

SessionFileNotOpenException::SessionFileNotOpenException(std::string message)
    : SessionFileException(std::move(message))
{}

SessionFileNotOpenException::SessionFileNotOpenException(const char *message) : SessionFileException(message)
{}

SessionFileNotOpenException::~SessionFileNotOpenException() = default;

} // namespace Database
} // namespace Orvenna
