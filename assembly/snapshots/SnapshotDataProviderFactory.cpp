/*
 * Shares one default provider and builds copy providers through the injected maker.
 */
#include "assembly/snapshots/SnapshotDataProviderFactory.h"

#include "model/records/ISnapshotDataProvider.h"

namespace OrvennaCore {

SnapshotDataProviderFactory::SnapshotDataProviderFactory(
    std::shared_ptr<ISnapshotDataProvider> defaultProvider, CopyProviderMaker copyProviderMaker,
    QObject *parent)
    : QObject(parent), m_defaultProvider(std::move(defaultProvider)),
      m_copyProviderMaker(std::move(copyProviderMaker))
{}

std::shared_ptr<ISnapshotDataProvider> SnapshotDataProviderFactory::defaultProvider() const
{
    return m_defaultProvider;
}

std::shared_ptr<ISnapshotDataProvider>
SnapshotDataProviderFactory::createCopyProvider(ISnapshotContext *context)
{
    if (!m_copyProviderMaker)
        return nullptr;
    // The maker also receives the default provider, the same instance that defaultProvider
    // returns, so a copy provider can draw on both sources.
    return m_copyProviderMaker(context, m_defaultProvider);
}

} // namespace OrvennaCore
