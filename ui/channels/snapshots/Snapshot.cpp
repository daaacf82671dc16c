/*
 * Forwards each property read and write straight to the core snapshot and keeps no copy, so there
 * is nothing here to synchronise. Only the GPO behaviour needs work, being converted between the
 * QML enumeration and the core one by number.
 */
#include "ui/channels/snapshots/Snapshot.h"

#include "assembly/snapshots/ISnapshot.h"

namespace UserInterface {

Snapshot::Snapshot(OrvennaCore::ISnapshot *snapshot, QObject *parent) : QObject(parent), m_snapshot(snapshot)
{}

int Snapshot::indexInSession() const
{
    return m_snapshot->number();
}

QString Snapshot::name() const
{
    return m_snapshot->name();
}

void Snapshot::setName(const QString &name)
{
    m_snapshot->setName(name);
}

QString Snapshot::note() const
{
    return m_snapshot->note();
}

void Snapshot::setNote(const QString &note)
{
    m_snapshot->setNote(note);
}

bool Snapshot::hasUnsavedChanges() const
{
    return m_snapshot->hasUnsavedChanges();
}

Orvenna::UI::GpoSnapshotTrigger Snapshot::gpoSnapshotBehaviour() const
{
    return static_cast<Orvenna::UI::GpoSnapshotTrigger>(m_snapshot->gpoSnapshotBehaviour());
}

void Snapshot::setGpoSnapshotBehaviour(Orvenna::UI::GpoSnapshotTrigger behaviour)
{
    // The cast below would accept any number, so the range is tested first: 2 passes, 3 is dropped
    // and the core value stays.
    if (!Orvenna::UI::GpioSnapshotBehaviourTypeClass::isGpoSnapshotTrigger(behaviour))
        return;
    m_snapshot->setGpoSnapshotBehaviour(static_cast<OrvennaCore::GpoSnapshotBehaviour>(behaviour));
}

} // namespace UserInterface
