#pragma once

#include "assembly/snapshots/ISnapshotDataListFactory.h"

#include <QObject>

#include <functional>

namespace OrvennaCore {

// The snapshot data list is a class of the recall side; the composition root hands in how to make it.
using SnapshotDataListConstructor = std::function<ISnapshotDataList *(QObject *parent)>;

class SnapshotDataListFactory : public QObject, public ISnapshotDataListFactory
{
    Q_OBJECT
public:
    explicit SnapshotDataListFactory(SnapshotDataListConstructor constructor, QObject *parent = nullptr);

    // Null without a constructor.
    ISnapshotDataList *createSnapshotDataList(QObject *parent) override;

private:
    const SnapshotDataListConstructor m_constructor;
};

} // namespace OrvennaCore
