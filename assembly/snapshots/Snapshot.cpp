/*
 * Reads and writes a snapshot record through a weak pointer, so the record can vanish at any time.
 * Each accessor first turns it into a shared pointer and falls back to a default or does nothing
 * if that fails. setData swaps the record and its connections under the mutex, then tells
 * listeners to read everything again.
 */
#include "assembly/snapshots/Snapshot.h"

#include "model/records/ISnapshotData.h"

namespace OrvennaCore {

Snapshot::Snapshot(QObject *parent) : ISnapshot(parent) {}

Snapshot::~Snapshot()
{
    disconnectData();
}

std::shared_ptr<ISnapshotData> Snapshot::lockData() const
{
    // The mutex covers only the promotion; the returned shared pointer keeps the record alive
    // while the caller uses it.
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_data.lock();
}

void Snapshot::disconnectData()
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    for (const auto &connection : m_connections)
        QObject::disconnect(connection);
    m_connections.clear();
}

ushort Snapshot::number() const
{
    const auto data = lockData();
    return data ? data->number() : 0;
}

void Snapshot::setNumber(ushort number)
{
    const auto data = lockData();
    // An unchanged value returns early, so it causes neither a write nor a signal; the other
    // setters do the same.
    if (!data || data->number() == number)
        return;
    data->setNumber(number);
    emit numberChanged();
}

QString Snapshot::name() const
{
    const auto data = lockData();
    return data ? data->name() : QString();
}

void Snapshot::setName(const QString &name)
{
    const auto data = lockData();
    if (!data || data->name() == name)
        return;
    data->setName(name);
    emit nameChanged();
}

QString Snapshot::note() const
{
    const auto data = lockData();
    return data ? data->note() : QString();
}

void Snapshot::setNote(const QString &note)
{
    const auto data = lockData();
    if (!data || data->note() == note)
        return;
    data->setNote(note);
    emit noteChanged();
}

bool Snapshot::hasUnsavedChanges() const
{
    const auto data = lockData();
    return data && data->hasUnsavedChanges();
}

GpoSnapshotBehaviour Snapshot::gpoSnapshotBehaviour() const
{
    const auto data = lockData();
    return data ? static_cast<GpoSnapshotBehaviour>(data->gpoSnapshotBehaviour()) : GpoNone;
}

void Snapshot::setGpoSnapshotBehaviour(GpoSnapshotBehaviour behaviour)
{
    const auto data = lockData();
    if (!data || data->gpoSnapshotBehaviour() == behaviour)
        return;
    data->setGpoSnapshotBehaviour(behaviour);
    emit gpoSnapshotBehaviourChanged();
}

void Snapshot::setData(std::weak_ptr<ISnapshotData> data)
{
    // Has to finish before the block below, as it takes the same non-recursive mutex.
    disconnectData();
    // Promoted before data is moved from; the strong reference also keeps the record alive while
    // the signals are connected.
    const auto record = data.lock();
    {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        m_data = std::move(data);
        if (record) {
            for (auto changed :
                 {&ISnapshot::numberChanged, &ISnapshot::nameChanged, &ISnapshot::noteChanged,
                  &ISnapshot::hasUnsavedChangesChanged, &ISnapshot::gpoSnapshotBehaviourChanged})
                m_connections.append(connect(record.get(), &ISnapshotData::dataChanged, this, changed));
        }
    }
    // Emitted after the mutex is released: a directly connected slot that calls a getter would
    // otherwise deadlock. With an expired record, listeners then read the fallbacks.
    emit numberChanged();
    emit nameChanged();
    emit noteChanged();
    emit hasUnsavedChangesChanged();
    emit gpoSnapshotBehaviourChanged();
}

} // namespace OrvennaCore
