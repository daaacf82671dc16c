/*
 * Keeps the set of snapshots edited together and watches their records for unsaved changes. add
 * subscribes to a record's signal and remove drops that subscription; the first report of a change
 * cuts all subscriptions and locks the membership. Only clear lifts that state, and it empties the
 * set as well.
 */
#include "recall/snapshots/MultiEditSnapshotModel.h"

#include "model/ISnapshotContext.h"
#include "model/records/ISnapshotData.h"

namespace OrvennaCore {

MultiEditSnapshotModel::~MultiEditSnapshotModel()
{
    m_contexts.clear();
    disconnectAll();
}

int MultiEditSnapshotModel::count() const
{
    return m_contexts.size();
}

bool MultiEditSnapshotModel::hasUnsavedChanges() const
{
    return m_hasUnsavedChanges;
}

bool MultiEditSnapshotModel::contains(int number) const
{
    for (ISnapshotContext *context : m_contexts) {
        if (context->number() == number)
            return true;
    }
    return false;
}

bool MultiEditSnapshotModel::add(ISnapshotContext *context)
{
    if (!context || m_hasUnsavedChanges || m_contexts.contains(context))
        return false;
    // The signal comes from the record, so a context whose record is gone cannot be watched and is
    // refused.
    const auto record = context->data().lock();
    if (!record)
        return false;
    {
        // The lock ends before dataChanged is emitted, so a slot that calls back into add, remove
        // or clear does not wait on a mutex its own thread holds.
        std::lock_guard lock(m_mutex);
        const auto connection = connect(record.get(), &ISnapshotData::hasUnsavedChangesChanged, this,
                                        &MultiEditSnapshotModel::dataChangedHandler);
        m_connections.insert(context, connection);
    }
    m_contexts.append(context);
    emit dataChanged();
    return true;
}

bool MultiEditSnapshotModel::remove(ISnapshotContext *context)
{
    if (m_hasUnsavedChanges || !m_contexts.removeOne(context))
        return false;
    {
        std::lock_guard lock(m_mutex);
        const auto entry = m_connections.find(context);
        if (entry != m_connections.end()) {
            disconnect(entry.value());
            m_connections.erase(entry);
        }
    }
    emit dataChanged();
    return true;
}

void MultiEditSnapshotModel::clear()
{
    m_contexts.clear();
    disconnectAll();
    m_hasUnsavedChanges = false;
    emit hasUnsavedChangesChanged();
    emit dataChanged();
}

QList<ISnapshotContext *> MultiEditSnapshotModel::contexts() const
{
    return m_contexts;
}

void MultiEditSnapshotModel::dataChangedHandler(bool has_unsaved_changes)
{
    if (has_unsaved_changes) {
        // With the connections cut, a record's later return to false does not reset the flag; only
        // clear does.
        disconnectAll();
        m_hasUnsavedChanges = true;
    }
    emit hasUnsavedChangesChanged();
}

void MultiEditSnapshotModel::disconnectAll()
{
    std::lock_guard lock(m_mutex);
    for (const auto &connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

} // namespace OrvennaCore
