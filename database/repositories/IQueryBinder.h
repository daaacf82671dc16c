#pragma once

#include "database/sqlite/SqLiteBindings.h"

namespace Orvenna {
namespace Database {

// The parameters of one statement for a record, keyed by the record's id.
// The caller holds the record's value lock.
template <typename SqlData> class IQueryBinder
{
public:
    virtual ~IQueryBinder() = default;

    virtual SqLiteBindings bind(const SqlData &record) const = 0;
    virtual std::size_t parameterCount() const = 0;
};

} // namespace Database
} // namespace Orvenna
