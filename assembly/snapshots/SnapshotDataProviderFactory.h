#pragma once

#include "assembly/snapshots/ISnapshotDataProviderFactory.h"

#include <QObject>

#include <functional>

namespace OrvennaCore {

// Hands out the default provider and makes copy providers through the maker
// the composition root hands in, so that this library does not depend on the
// recall classes.
class SnapshotDataProviderFactory : public QObject, public ISnapshotDataProviderFactory
{
    Q_OBJECT
public:
    using CopyProviderMaker = std::function<std::shared_ptr<ISnapshotDataProvider>(
        ISnapshotContext *source, std::shared_ptr<ISnapshotDataProvider> defaultProvider)>;

    SnapshotDataProviderFactory(std::shared_ptr<ISnapshotDataProvider> defaultProvider,
                                CopyProviderMaker copyProviderMaker, QObject *parent = nullptr);

    std::shared_ptr<ISnapshotDataProvider> defaultProvider() const override;
    // Null without a maker.
    std::shared_ptr<ISnapshotDataProvider> createCopyProvider(ISnapshotContext *context) override;

private:
    const std::shared_ptr<ISnapshotDataProvider> m_defaultProvider;
    const CopyProviderMaker m_copyProviderMaker;
};

} // namespace OrvennaCore
