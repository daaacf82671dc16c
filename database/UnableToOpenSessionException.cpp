#include "database/UnableToOpenSessionException.h"

#include <utility>

namespace Orvenna {
namespace Database {

UnableToOpenSessionException::UnableToOpenSessionException(std::string message)
    : SessionFileException(std::move(message))
{}

UnableToOpenSessionException::UnableToOpenSessionException(const char *message)
    : SessionFileException(message)
{}

UnableToOpenSessionException::~UnableToOpenSessionException() = default;

} // namespace Database
} // namespace Orvenna
