#pragma once

#include <memory>

namespace Orvenna {
namespace Database {

// The repository side of a record's notifier.
template <typename SqlData> class IDataChangeListener
{
public:
    virtual ~IDataChangeListener() = default;

    virtual void dataChanged(const std::shared_ptr<SqlData> &record) = 0;
};

} // namespace Database
} // namespace Orvenna
