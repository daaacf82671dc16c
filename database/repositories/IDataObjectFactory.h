#pragma once

#include <memory>

namespace Orvenna {
namespace Database {

class SqLiteRow;

// Makes a record with default values from the key columns of a row.
template <typename SqlData> class IDataObjectFactory
{
public:
    virtual ~IDataObjectFactory() = default;

    virtual std::shared_ptr<SqlData> create(const SqLiteRow &row) const = 0;
};

} // namespace Database
} // namespace Orvenna
