/*
 * Abstract maker of live snapshot objects, created under the given parent.
 */
#pragma once

class QObject;

namespace OrvennaCore {

class ISnapshot;

class ISnapshotFactory
{
public:
    virtual ~ISnapshotFactory() = default;
    virtual ISnapshot *createSnapshot(QObject *parent) = 0;
};

} // namespace OrvennaCore
