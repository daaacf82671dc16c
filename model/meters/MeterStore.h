#pragma once

#include "model/meters/IMeterStore.h"

#include <QHash>

#include <mutex>
#include <shared_mutex>

namespace Orvenna::Core {

// Meter lookup shared by the GUI and the engine side; every access takes the lock.
class MeterStore : public IMeterStore
{
public:
    void insert(uint key, const QString &address, const std::shared_ptr<OrvennaCore::IMeter> &meter) override;
    std::weak_ptr<OrvennaCore::IMeter> find(uint key) const override;
    std::weak_ptr<OrvennaCore::IMeter> findById(quint64 id) const override;
    void refreshAll() override;

private:
    struct Entry
    {
        QString address;
        std::weak_ptr<OrvennaCore::IMeter> meter;
    };

    mutable std::shared_mutex m_lock;
    QHash<uint, Entry> m_meters;
};

} // namespace Orvenna::Core
