#pragma once

namespace Orvenna {
namespace Database {

// Told by a record after one of its live values changed.
class IDataChangedNotifier
{
public:
    virtual ~IDataChangedNotifier() = default;

    virtual void notify() = 0;
};

} // namespace Database
} // namespace Orvenna
