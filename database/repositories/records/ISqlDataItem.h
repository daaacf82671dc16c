#pragma once

#include <QtGlobal>

namespace Orvenna {
namespace Database {

class ISqlProperty;

// A record of a snapshot-scoped table as its repository sees it.
class ISqlDataItem
{
public:
    virtual ~ISqlDataItem() = default;

    virtual quint64 id() const = 0;
    // 0 for the session records.
    virtual quint64 snapshotId() const = 0;
    // Appends to the property list; null is ignored.
    virtual void addProperty(ISqlProperty *property) = 0;
};

} // namespace Database
} // namespace Orvenna
