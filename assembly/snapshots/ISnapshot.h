#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace OrvennaCore {

class ISnapshotData;

// What a snapshot does on a GPO output when it is recalled.
enum GpoSnapshotBehaviour : quint8
{
    GpoNone = 0,
    GpoOn = 1,
    GpoOff = 2,
};

// The live face of a stored snapshot. Without a record the getters give the
// fallbacks and the setters do nothing.
class ISnapshot : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual ushort number() const = 0;
    virtual void setNumber(ushort number) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual QString note() const = 0;
    virtual void setNote(const QString &note) = 0;
    virtual bool hasUnsavedChanges() const = 0;
    virtual GpoSnapshotBehaviour gpoSnapshotBehaviour() const = 0;
    virtual void setGpoSnapshotBehaviour(GpoSnapshotBehaviour behaviour) = 0;
    virtual void setData(std::weak_ptr<ISnapshotData> data) = 0;

signals:
    void numberChanged();
    void nameChanged();
    void noteChanged();
    void hasUnsavedChangesChanged();
    void gpoSnapshotBehaviourChanged();
};

} // namespace OrvennaCore
