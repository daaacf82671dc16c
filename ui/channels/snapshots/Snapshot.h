/*
 * Exposes a core snapshot to QML as properties with notify signals. The getters and setters go
 * through the one pointer given at construction, so the object has no state of its own to keep
 * current.
 */
#pragma once

#include "ui/channels/snapshots/GpioSnapshotBehaviourTypeClass.h"

#include <QObject>
#include <QString>

namespace OrvennaCore {
class ISnapshot;
}

namespace UserInterface {

// The session's current snapshot for QML; every read asks the core object.
class Snapshot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int indexInSession READ indexInSession NOTIFY indexInSessionChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY hasUnsavedChangesChanged)
    Q_PROPERTY(Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoSnapshotTrigger gpoSnapshotBehaviour READ
                   gpoSnapshotBehaviour WRITE setGpoSnapshotBehaviour NOTIFY gpoSnapshotBehaviourChanged)

public:
    Snapshot(OrvennaCore::ISnapshot *snapshot, QObject *parent);

    int indexInSession() const;
    QString name() const;
    void setName(const QString &name);
    QString note() const;
    void setNote(const QString &note);
    bool hasUnsavedChanges() const;
    Orvenna::UI::GpoSnapshotTrigger gpoSnapshotBehaviour() const;
    // A value outside the enumeration is ignored.
    void setGpoSnapshotBehaviour(Orvenna::UI::GpoSnapshotTrigger behaviour);

signals:
    // QML reads a property again when its notify signal fires. The setters do not emit these
    // signals, so they have to be raised or connected from outside the class.
    void indexInSessionChanged();
    void nameChanged();
    void noteChanged();
    void hasUnsavedChangesChanged();
    void gpoSnapshotBehaviourChanged();

private:
    // Not owned, and dereferenced without a null test, so it must be valid for as long as
    // properties are accessed.
    OrvennaCore::ISnapshot *const m_snapshot;
};

} // namespace UserInterface
