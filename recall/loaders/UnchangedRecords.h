#pragma once

#include "model/repositories/IRepository.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>

namespace Orvenna::Core {

// The snapshot records of one entity that a recall left equal to the entity's session record,
// with the change counts both records had then. While neither count has moved, a recall of
// the record would change nothing, neither in the entity nor in the records. The last few
// snapshots recalled are kept.
template <typename Entity, typename Data> class UnchangedRecords
{
public:
    using Repository = OrvennaCore::IRepository<Entity, Data>;

    // The snapshot's record when it is still known equal to the session record, else empty.
    std::shared_ptr<Data> find(quint64 snapshotId, const Repository &repository) const
    {
        const Entry *entry = entryOf(snapshotId);
        if (!entry)
            return {};
        std::shared_ptr<Data> record = entry->record.lock();
        const std::shared_ptr<Data> session = entry->session.lock();
        if (!record || !session || repository.changeCount(*record) != entry->recordCount ||
            repository.changeCount(*session) != entry->sessionCount)
            return {};
        return record;
    }

    void remember(quint64 snapshotId, const std::shared_ptr<Data> &record, quint64 recordCount,
                  const std::shared_ptr<Data> &session, quint64 sessionCount)
    {
        Entry *entry = entryOf(snapshotId);
        if (!entry) {
            entry = &m_entries[m_next];
            m_next = (m_next + 1) % m_entries.size();
        }
        *entry = {snapshotId, record, recordCount, session, sessionCount};
    }

    void forget(quint64 snapshotId)
    {
        if (Entry *entry = entryOf(snapshotId))
            *entry = {};
    }

private:
    struct Entry
    {
        // Snapshot 0 is never recalled: it marks an empty entry.
        quint64 snapshotId = 0;
        std::weak_ptr<Data> record;
        quint64 recordCount = 0;
        std::weak_ptr<Data> session;
        quint64 sessionCount = 0;
    };

    const Entry *entryOf(quint64 snapshotId) const { return entryIn(m_entries, snapshotId); }
    Entry *entryOf(quint64 snapshotId) { return entryIn(m_entries, snapshotId); }

    template <typename Entries> static auto entryIn(Entries &entries, quint64 snapshotId)
    {
        const auto found = std::find_if(entries.begin(), entries.end(), [snapshotId](const Entry &entry) {
            return entry.snapshotId == snapshotId;
        });
        return found == entries.end() ? nullptr : &*found;
    }

    std::array<Entry, 4> m_entries;
    std::size_t m_next = 0;
};

} // namespace Orvenna::Core
