/*
 * Gives QML one snapshot record as bindable properties. Reads and writes go straight to the
 * record, while the change signals are declared here but emitted by no method of this class:
 * SnapshotDetailFactory ties them to the record's dataChanged. A detail built without that factory
 * still reads and writes, but its bindings are not refreshed.
 */
#pragma once

#include "ui/channels/snapshots/GpioSnapshotBehaviourTypeClass.h"

#include <QObject>
#include <QString>

#include <memory>

namespace OrvennaCore {
class ISnapshotData;
}

namespace UserInterface {

// One stored snapshot for the snapshot list. Held weakly: once the record is gone the getters
// give 0, "" or false and the setters do nothing.
class SnapshotDetail : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int indexInSession READ number NOTIFY indexInSessionChanged)
    Q_PROPERTY(int number READ number WRITE setNumber NOTIFY numberChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY unsavedChangesChanged)
    Q_PROPERTY(Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoSnapshotTrigger gpoSnapshotBehaviour READ
                   gpoSnapshotBehaviour WRITE setGpoSnapshotBehaviour NOTIFY gpoSnapshotBehaviourChanged)

public:
    SnapshotDetail(std::weak_ptr<OrvennaCore::ISnapshotData> data, QObject *parent);

    int number() const;
    // Numbers outside 0 .. 65535 are ignored.
    void setNumber(int number);
    QString name() const;
    void setName(const QString &name);
    QString note() const;
    void setNote(const QString &note);
    bool hasUnsavedChanges() const;
    Orvenna::UI::GpoSnapshotTrigger gpoSnapshotBehaviour() const;
    void setGpoSnapshotBehaviour(Orvenna::UI::GpoSnapshotTrigger behaviour);

signals:
    // Announces the same value as numberChanged(), since indexInSession also reads number(). Both
    // must be emitted together, or one of the two properties goes stale in QML.
    void indexInSessionChanged();
    void numberChanged();
    void nameChanged();
    void noteChanged();
    void unsavedChangesChanged();
    void gpoSnapshotBehaviourChanged();

private:
    // Const, so a detail stays with one record for life; another record needs another detail.
    const std::weak_ptr<OrvennaCore::ISnapshotData> m_data;
};

} // namespace UserInterface
