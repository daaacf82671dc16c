#pragma once

#include <QObject>
#include <QString>

namespace OrvennaCore {

// A stored snapshot of table Snapshot. Every setter stores the value and emits
// dataChanged only when it changed.
class ISnapshotData : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint64 id() const = 0;
    virtual quint16 number() const = 0;
    virtual void setNumber(quint16 number) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual QString note() const = 0;
    virtual void setNote(const QString &note) = 0;
    virtual bool hasUnsavedChanges() const = 0;
    // Also emits hasUnsavedChangesChanged on a change.
    virtual void setHasUnsavedChanges(bool unsaved) = 0;
    virtual quint8 gpoSnapshotBehaviour() const = 0;
    virtual void setGpoSnapshotBehaviour(quint8 behaviour) = 0;

signals:
    void dataChanged();
    void hasUnsavedChangesChanged(bool has_unsaved_changes);
};

} // namespace OrvennaCore
