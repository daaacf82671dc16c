#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace OrvennaCore {

class IGangData;

// The stored gangs of a session. Writes are queued and never fail towards the caller.
class IGangRepository
{
public:
    virtual ~IGangRepository() = default;
    // In the order of the cache.
    virtual QList<std::weak_ptr<IGangData>> all() = 0;
    // A new record with the table's next id; empty when none could be made.
    virtual std::weak_ptr<IGangData> create(int gangType, const QString &color) = 0;
    // Does nothing when no record has the id.
    virtual void remove(quint64 id) = 0;
};

} // namespace OrvennaCore
