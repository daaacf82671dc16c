/*
 * Passes identity and the unsaved mark through to the stored record and keeps the load and
 * creation state itself. A new snapshot goes through beginCreation and endCreation, and counts as
 * fresh until its first endLoad.
 */
#include "recall/snapshots/SnapshotContext.h"

#include "model/records/ISnapshotData.h"

namespace OrvennaCore {

// The record must not be null, since the other methods dereference it unchecked.
SnapshotContext::SnapshotContext(std::shared_ptr<ISnapshotData> record) : m_record(std::move(record)) {}

quint64 SnapshotContext::id() const
{
    return m_record->id();
}

quint16 SnapshotContext::number() const
{
    return m_record->number();
}

QString SnapshotContext::name() const
{
    return m_record->name();
}

bool SnapshotContext::isLoading() const
{
    return m_loading || m_creating;
}

void SnapshotContext::markUnsaved()
{
    m_record->setHasUnsavedChanges(true);
}

void SnapshotContext::save()
{
    emit savingSnapshot();
    m_record->setHasUnsavedChanges(false);
}

void SnapshotContext::beginLoad(bool keepValues)
{
    m_loading = true;
    // With keepValues the record's unsaved mark survives the load.
    if (!keepValues)
        m_record->setHasUnsavedChanges(false);
    emit loadingSnapshot();
}

void SnapshotContext::endLoad()
{
    m_loading = false;
    m_fresh = false;
}

void SnapshotContext::cancelLoad()
{
    // After beginCreation and beginLoad, a cancel leaves m_loading true until endLoad clears both
    // flags.
    if (!m_fresh)
        m_loading = false;
}

void SnapshotContext::beginCreation()
{
    m_creating = true;
    m_fresh = true;
}

void SnapshotContext::endCreation()
{
    m_creating = false;
}

QObject *SnapshotContext::contextObject()
{
    return this;
}

std::weak_ptr<ISnapshotData> SnapshotContext::data() const
{
    return m_record;
}

} // namespace OrvennaCore
