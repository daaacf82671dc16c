#pragma once

#include "assembly/snapshots/ISnapshotContextFactory.h"

#include <QObject>

#include <functional>

namespace OrvennaCore {

// Makes snapshot contexts through the maker the composition root hands in, so
// that this library does not depend on the recall classes.
class SnapshotContextFactory : public QObject, public ISnapshotContextFactory
{
    Q_OBJECT
public:
    using ContextMaker = std::function<std::unique_ptr<ISnapshotContext>(std::shared_ptr<ISnapshotData>)>;

    explicit SnapshotContextFactory(ContextMaker maker, QObject *parent = nullptr);

    // Null without a maker.
    std::unique_ptr<ISnapshotContext> create(std::shared_ptr<ISnapshotData> data) override;

private:
    const ContextMaker m_maker;
};

} // namespace OrvennaCore
