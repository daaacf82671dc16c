#pragma once

#include <cstdint>

namespace Orvenna {
namespace Database {

// New row ids of one table.
class IIdentityProvider
{
public:
    virtual ~IIdentityProvider() = default;

    // The next time nextId runs, it reads the table's largest id again.
    virtual void reset() = 0;
    // A new id; 0 when the largest stored id could not be read.
    virtual std::uint64_t nextId() = 0;
};

} // namespace Database
} // namespace Orvenna
