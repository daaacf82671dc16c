#pragma once

#include "database/SessionFileException.h"

namespace Orvenna {
namespace Database {

class UnableToCreateCleanSessionException : public SessionFileException
{
public:
    explicit UnableToCreateCleanSessionException(std::string message);
    explicit UnableToCreateCleanSessionException(const char *message);
    ~UnableToCreateCleanSessionException() override;
};

} // namespace Database
} // namespace Orvenna
