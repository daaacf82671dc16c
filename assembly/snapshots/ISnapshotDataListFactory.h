#pragma once

class QObject;

namespace OrvennaCore {

class ISnapshotDataList;

class ISnapshotDataListFactory
{
public:
    virtual ~ISnapshotDataListFactory() = default;

    // A new, empty list owned by parent.
    virtual ISnapshotDataList *createSnapshotDataList(QObject *parent) = 0;
};

} // namespace OrvennaCore
