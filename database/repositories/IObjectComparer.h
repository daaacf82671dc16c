#pragma once

#include <cstddef>

namespace Orvenna {
namespace Database {

// Hashes and matches records and live entities by their key columns.
template <typename SqlData, typename Entity> class IObjectComparer
{
public:
    virtual ~IObjectComparer() = default;

    virtual std::size_t hashEntity(const Entity &entity) const = 0;
    virtual std::size_t hashData(const SqlData &record) const = 0;
    // False when either is missing.
    virtual bool matches(const SqlData *record, const Entity *entity) const = 0;
    // The same row: equal ids.
    virtual bool equals(const SqlData &left, const SqlData &right) const = 0;
};

} // namespace Database
} // namespace Orvenna
