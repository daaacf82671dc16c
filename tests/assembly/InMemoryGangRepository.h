/*
 * Plays the gang table for the tests: create() and remove() change a list of records and log the
 * matching SQL text, which tests compare word for word. The list owns the records, so erasing one
 * expires the weak pointers handed out earlier, unless somebody holds a lock on it. store() and
 * forget() change the same list without logging, to prepare a state the manager did not cause.
 */
#pragma once

// The stored gangs in memory: records handed out by weak reference, each queued statement
// logged with its bindings.

#include "model/records/IGangData.h"
#include "model/repositories/IGangRepository.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace GangTesting {

class GangRecord : public OrvennaCore::IGangData
{
public:
    GangRecord(quint64 id, int type, const QString &color) : m_id(id), m_type(type), m_color(color) {}
    quint64 id() const override { return m_id; }
    QString color() const override { return m_color; }
    int gangType() const override { return m_type; }

private:
    quint64 m_id;
    int m_type;
    QString m_color;
};

class InMemoryGangRepository : public OrvennaCore::IGangRepository
{
public:
    QStringList statements;
    bool refuseCreate = false;
    // Only create() advances this, so ids passed to store() have to be kept apart from it by the
    // test.
    quint64 nextId = 1;

    // A stored row, as if read at the first use.
    std::shared_ptr<GangRecord> store(quint64 id, int type, const QString &color)
    {
        auto record = std::make_shared<GangRecord>(id, type, color);
        m_records.push_back(record);
        return record;
    }

    QList<std::weak_ptr<OrvennaCore::IGangData>> all() override
    {
        readOnce();
        QList<std::weak_ptr<OrvennaCore::IGangData>> result;
        for (const auto &record : m_records)
            result.append(record);
        return result;
    }

    std::weak_ptr<OrvennaCore::IGangData> create(int gangType, const QString &color) override
    {
        readOnce();
        // Checked after the read is logged and before an id is taken, so a refused call uses up no
        // id.
        if (refuseCreate)
            return {};
        auto record = store(nextId++, gangType, color);
        statements << QStringLiteral("INSERT INTO Gang (id, gangType, color) VALUES (:id, :gangType, :color) "
                                     "[:id=%1 :gangType=%2 :color=%3]")
                          .arg(record->id())
                          .arg(gangType)
                          .arg(color);
        return record;
    }

    void remove(quint64 id) override
    {
        // An id without a record logs no DELETE.
        readOnce();
        for (auto it = m_records.begin(); it != m_records.end(); ++it) {
            if ((*it)->id() == id) {
                statements << QStringLiteral("DELETE FROM Gang WHERE id = :id [:id=%1]").arg(id);
                m_records.erase(it);
                return;
            }
        }
    }

    std::size_t recordCount() const { return m_records.size(); }

    // Drops a record without a statement, as if it vanished.
    void forget(quint64 id)
    {
        for (auto it = m_records.begin(); it != m_records.end(); ++it) {
            if ((*it)->id() == id) {
                m_records.erase(it);
                return;
            }
        }
    }

private:
    // The flag is never reset: a test that clears the log will not see a second SELECT.
    void readOnce()
    {
        if (m_read)
            return;
        m_read = true;
        statements << QStringLiteral("SELECT * FROM Gang");
    }

    bool m_read = false;
    std::vector<std::shared_ptr<GangRecord>> m_records;
};

} // namespace GangTesting
