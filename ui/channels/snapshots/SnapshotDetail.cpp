/*
 * Passes a snapshot record's values to and from the interface without keeping a copy of them. Each
 * call locks the weak pointer for its own duration, so the record cannot vanish between the check
 * and the use. A setter only writes to the record; the matching change signal comes from the
 * connections that SnapshotDetailFactory makes.
 */
#include "ui/channels/snapshots/SnapshotDetail.h"

#include "model/records/ISnapshotData.h"

#include <limits>

namespace UserInterface {

SnapshotDetail::SnapshotDetail(std::weak_ptr<OrvennaCore::ISnapshotData> data, QObject *parent)
    : QObject(parent), m_data(std::move(data))
{}

int SnapshotDetail::number() const
{
    const auto data = m_data.lock();
    return data ? data->number() : 0;
}

void SnapshotDetail::setNumber(int number)
{
    // The range is checked before the cast to quint16, which would wrap: 65536 would be stored as
    // 0 and -1 as 65535.
    if (number < 0 || number > std::numeric_limits<quint16>::max())
        return;
    if (const auto data = m_data.lock())
        data->setNumber(static_cast<quint16>(number));
}

QString SnapshotDetail::name() const
{
    const auto data = m_data.lock();
    return data ? data->name() : QString();
}

void SnapshotDetail::setName(const QString &name)
{
    if (const auto data = m_data.lock())
        data->setName(name);
}

QString SnapshotDetail::note() const
{
    const auto data = m_data.lock();
    return data ? data->note() : QString();
}

void SnapshotDetail::setNote(const QString &note)
{
    if (const auto data = m_data.lock())
        data->setNote(note);
}

bool SnapshotDetail::hasUnsavedChanges() const
{
    const auto data = m_data.lock();
    return data && data->hasUnsavedChanges();
}

Orvenna::UI::GpoSnapshotTrigger SnapshotDetail::gpoSnapshotBehaviour() const
{
    const auto data = m_data.lock();
    return static_cast<Orvenna::UI::GpoSnapshotTrigger>(data ? data->gpoSnapshotBehaviour() : 0);
}

void SnapshotDetail::setGpoSnapshotBehaviour(Orvenna::UI::GpoSnapshotTrigger behaviour)
{
    // An unlisted value is dropped before the cast, because quint8 keeps just the low eight bits
    // and would turn 257 into 1.
    if (!Orvenna::UI::GpioSnapshotBehaviourTypeClass::isGpoSnapshotTrigger(behaviour))
        return;
    if (const auto data = m_data.lock())
        data->setGpoSnapshotBehaviour(static_cast<quint8>(behaviour));
}

} // namespace UserInterface
