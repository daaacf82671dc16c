#pragma once

#include "database/SessionFileException.h"

namespace Orvenna {
namespace Database {

class UnableToOpenSessionException : public SessionFileException
{
public:
    explicit UnableToOpenSessionException(std::string message);
    explicit UnableToOpenSessionException(const char *message);
    ~UnableToOpenSessionException() override;
};

} // namespace Database
} // namespace Orvenna
