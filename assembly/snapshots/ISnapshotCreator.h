#pragma once

#include <QtGlobal>

#include <memory>

namespace OrvennaCore {

class ISnapshotContext;
class ISnapshotDataProvider;

class ISnapshotCreator
{
public:
    virtual ~ISnapshotCreator() = default;

    // The context of a new snapshot filled from the live model, owned by the
    // caller; null when the record could not be made.
    virtual std::unique_ptr<ISnapshotContext> create(quint16 number, ISnapshotDataProvider &provider) = 0;
};

} // namespace OrvennaCore
