/*
 * Declares the record for one snapshot row, with getters that return the held values and setters
 * that announce changes. The id never changes, while number, name, note and the two flags can be
 * edited.
 */
#pragma once

#include "model/records/ISnapshotData.h"

#include <QString>

#include <cstdint>

namespace OrvennaDatabase {

// One row of table Snapshot.
class SqlSnapshotData : public OrvennaCore::ISnapshotData
{
    Q_OBJECT
public:
    // Leaves name and note empty, the unsaved flag false and the behaviour 0, until a provider or
    // the repository's read fills them in.
    SqlSnapshotData(std::uint64_t id, quint16 number) : m_id(id), m_number(number) {}

    quint64 id() const override { return m_id; }
    quint16 number() const override { return m_number; }
    void setNumber(quint16 number) override;
    QString name() const override { return m_name; }
    void setName(const QString &name) override;
    QString note() const override { return m_note; }
    void setNote(const QString &note) override;
    bool hasUnsavedChanges() const override { return m_unsavedChanges; }
    // Announces the flag on every call, and a row change only when it changed.
    void setHasUnsavedChanges(bool unsaved) override;
    quint8 gpoSnapshotBehaviour() const override { return m_gpoSnapshotBehaviour; }
    void setGpoSnapshotBehaviour(quint8 behaviour) override;

private:
    // Constant because update and delete statements select the row by it.
    const std::uint64_t m_id;
    quint16 m_number;
    QString m_name;
    QString m_note;
    bool m_unsavedChanges = false;
    quint8 m_gpoSnapshotBehaviour = 0;
};

} // namespace OrvennaDatabase
