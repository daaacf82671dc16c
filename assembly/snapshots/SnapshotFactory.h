/*
 * Declares the stateless factory that stands behind the snapshot factory interface.
 */
#pragma once

#include "assembly/snapshots/ISnapshotFactory.h"

namespace OrvennaCore {

class SnapshotFactory : public ISnapshotFactory
{
public:
    ISnapshot *createSnapshot(QObject *parent) override;
};

} // namespace OrvennaCore
