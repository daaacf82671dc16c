#include "database/UnableToCreateCleanSessionException.h"

#include <utility>

namespace Orvenna {
namespace Database {

UnableToCreateCleanSessionException::UnableToCreateCleanSessionException(std::string message)
    : SessionFileException(std::move(message))
{}

UnableToCreateCleanSessionException::UnableToCreateCleanSessionException(const char *message)
    : SessionFileException(message)
{}

UnableToCreateCleanSessionException::~UnableToCreateCleanSessionException() = default;

} // namespace Database
} // namespace Orvenna
