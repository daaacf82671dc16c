#pragma once

#include "database/worker/QueryType.h"

#include <string>

namespace Orvenna {
namespace Database {

// Prepares the statements of the open session; handed to the observers when it opens.
class IQueryRepository
{
public:
    virtual ~IQueryRepository() = default;

    // Prepares the text and returns its id: the previous id plus one, 1 after every open.
    virtual QueryId registerQuery(QueryType type, const std::string &sql) = 0;
};

} // namespace Database
} // namespace Orvenna
