/*
 * Implements the setters of a snapshot row: each stores its value through storeChanged and emits
 * dataChanged only if that reports a change.
 */
#include "database/tables/SqlSnapshotData.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

using Orvenna::Database::storeChanged;

void SqlSnapshotData::setNumber(quint16 number)
{
    if (storeChanged(m_number, number))
        emit dataChanged();
}

void SqlSnapshotData::setName(const QString &name)
{
    if (storeChanged(m_name, name))
        emit dataChanged();
}

void SqlSnapshotData::setNote(const QString &note)
{
    if (storeChanged(m_note, note))
        emit dataChanged();
}

void SqlSnapshotData::setHasUnsavedChanges(bool unsaved)
{
    if (storeChanged(m_unsavedChanges, unsaved))
        emit dataChanged();
    // Stands outside the condition and after the store, so a repeated value is announced too and
    // receivers that read the record find the new flag.
    emit hasUnsavedChangesChanged(m_unsavedChanges);
}

void SqlSnapshotData::setGpoSnapshotBehaviour(quint8 behaviour)
{
    if (storeChanged(m_gpoSnapshotBehaviour, behaviour))
        emit dataChanged();
}

} // namespace OrvennaDatabase
