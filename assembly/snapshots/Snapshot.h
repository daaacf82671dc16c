#pragma once

#include "assembly/snapshots/ISnapshot.h"

#include <QMetaObject>
#include <QVector>

#include <mutex>

namespace OrvennaCore {

// Follows one snapshot record; every change of the record is announced as a
// change of all five values. The record may be bound from a recall thread.
class Snapshot : public ISnapshot
{
    Q_OBJECT
public:
    explicit Snapshot(QObject *parent = nullptr);
    ~Snapshot() override;

    ushort number() const override;
    void setNumber(ushort number) override;
    QString name() const override;
    void setName(const QString &name) override;
    QString note() const override;
    void setNote(const QString &note) override;
    bool hasUnsavedChanges() const override;
    GpoSnapshotBehaviour gpoSnapshotBehaviour() const override;
    void setGpoSnapshotBehaviour(GpoSnapshotBehaviour behaviour) override;
    void setData(std::weak_ptr<ISnapshotData> data) override;

private:
    std::shared_ptr<ISnapshotData> lockData() const;
    void disconnectData();

    mutable std::mutex m_dataMutex;
    std::weak_ptr<ISnapshotData> m_data;
    QVector<QMetaObject::Connection> m_connections;
};

} // namespace OrvennaCore
