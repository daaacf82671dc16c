#pragma once

#include "database/DatabaseLog.h"
#include "database/repositories/IDataChangedNotifier.h"
#include "database/repositories/ISqlProperty.h"
#include "database/repositories/MappedSqlProperty.h"
#include "database/repositories/MappedSqlValue.h"
#include "database/repositories/records/ISqlDataItem.h"

#include <QDebug>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Orvenna {
namespace Database {

// Base of every snapshot-scoped record. One small lock guards all values of the record:
// getters and setters take it, the repository holds it around saves, reverts and binds.
// It is never held while the notifier runs.
template <typename IData> class SqlDataItem : public IData, public ISqlDataItem
{
public:
    SqlDataItem(quint64 id, quint64 snapshotId) : m_id(id), m_snapshotId(snapshotId)
    {
        // Room for the values of every record but the effect's, which grows once: a snapshot
        // creation makes thousands of records.
        m_properties.reserve(16);
    }
    SqlDataItem(const SqlDataItem &) = delete;
    SqlDataItem &operator=(const SqlDataItem &) = delete;

    quint64 id() const override { return m_id; }
    quint64 snapshotId() const override { return m_snapshotId; }
    void addProperty(ISqlProperty *property) override
    {
        if (property)
            m_properties.push_back(property);
    }

    const std::vector<ISqlProperty *> &properties() const { return m_properties; }
    std::unique_lock<std::mutex> lockValues() const { return std::unique_lock<std::mutex>(m_valueLock); }

    // The old notifier is destroyed.
    void setNotifier(std::unique_ptr<IDataChangedNotifier> notifier)
    {
        std::lock_guard<std::mutex> guard(m_valueLock);
        m_notifier = std::move(notifier);
    }
    // Counted also while no repository has taken the record, which is then not told.
    void notifyChanged()
    {
        m_changeCount.fetch_add(1);
        if (m_notifier)
            m_notifier->notify();
    }
    // How many times the values have been told changed; a recall compares it to skip
    // records it found equal to the live values before.
    quint64 changeCount() const { return m_changeCount.load(); }

    // The opening of the session file the record was cached under; writes of records
    // from an earlier file are dropped by the repository.
    quint64 cacheGeneration() const { return m_cacheGeneration.load(); }
    void setCacheGeneration(quint64 generation) { m_cacheGeneration.store(generation); }

protected:
    template <typename T> T value(const MappedSqlProperty<T> &property) const
    {
        std::lock_guard<std::mutex> guard(m_valueLock);
        return property.value();
    }

    template <typename T> T value(const MappedSqlValue<T> &property) const
    {
        std::lock_guard<std::mutex> guard(m_valueLock);
        return property.value();
    }

    // Stores the value and notifies once when the live value changed. A NaN would be
    // stored by SQLite as NULL and keep the record dirty, so it is refused.
    template <typename Property, typename T> void setValue(Property &property, const T &value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value)) {
                qCWarning(databaseLog)
                    << "Ignored a NaN value for a stored record of snapshot" << m_snapshotId;
                return;
            }
        }
        bool changed = false;
        {
            std::lock_guard<std::mutex> guard(m_valueLock);
            changed = property.assign(value);
        }
        if (changed)
            notifyChanged();
    }

private:
    const quint64 m_id;
    const quint64 m_snapshotId;
    std::vector<ISqlProperty *> m_properties;
    std::unique_ptr<IDataChangedNotifier> m_notifier;
    mutable std::mutex m_valueLock;
    std::atomic<quint64> m_cacheGeneration{0};
    std::atomic<quint64> m_changeCount{0};
};

} // namespace Database
} // namespace Orvenna
