#pragma once

namespace Orvenna {
namespace Database {

class SqLiteRow;

// Reads the value columns of a row into a record, without notifying.
template <typename SqlData> class IDataObjectDataMapper
{
public:
    virtual ~IDataObjectDataMapper() = default;

    virtual void map(const SqLiteRow &row, SqlData &record) const = 0;
};

} // namespace Database
} // namespace Orvenna
