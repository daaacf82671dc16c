/*
 * Maps address hashes to weak references under one lock, which insert takes exclusively and the
 * readers share. An entry whose meter has gone stays until its key is inserted again, so lookups
 * can return an expired reference.
 */
#include "model/meters/MeterStore.h"

#include "model/CoreLog.h"
#include "model/meters/IMeter.h"

#include <QDebug>

#include <vector>

namespace Orvenna::Core {

void MeterStore::insert(uint key, const QString &address, const std::shared_ptr<OrvennaCore::IMeter> &meter)
{
    QString collidingAddress;
    {
        std::unique_lock locker(m_lock);
        auto existing = m_meters.find(key);
        // The same address under the same key is a plain replacement; only a different address
        // counts as a collision.
        if (existing != m_meters.end() && existing->address != address)
            collidingAddress = existing->address;
        m_meters.insert(key, Entry{address, meter});
    }
    // Logged after the lock is released, so writing the message holds up no other thread's access.
    if (!collidingAddress.isNull()) {
        qCWarning(coreLog).noquote()
            << QStringLiteral(
                   "Meter key %1 of \"%2\" collides with \"%3\"; only the later meter can be found by key.")
                   .arg(key)
                   .arg(address, collidingAddress);
    }
}

std::weak_ptr<OrvennaCore::IMeter> MeterStore::find(uint key) const
{
    std::shared_lock locker(m_lock);
    const auto entry = m_meters.constFind(key);
    if (entry == m_meters.constEnd())
        return {};
    return entry->meter;
}

std::weak_ptr<OrvennaCore::IMeter> MeterStore::findById(quint64 id) const
{
    std::shared_lock locker(m_lock);
    for (const Entry &entry : m_meters) {
        // The temporary strong reference keeps the meter alive while its id is read.
        const auto meter = entry.meter.lock();
        if (meter && meter->id() == id)
            return entry.meter;
    }
    return {};
}

void MeterStore::refreshAll()
{
    // Refresh outside the lock: a slot of meterStateChanged may reach the store again.
    std::vector<std::shared_ptr<OrvennaCore::IMeter>> alive;
    {
        std::shared_lock locker(m_lock);
        alive.reserve(size_t(m_meters.size()));
        for (const Entry &entry : m_meters) {
            // These strong references keep the meters alive until their refresh below, after the
            // lock is gone.
            if (auto meter = entry.meter.lock())
                alive.push_back(std::move(meter));
        }
    }
    for (const auto &meter : alive)
        meter->refresh();
}

} // namespace Orvenna::Core
