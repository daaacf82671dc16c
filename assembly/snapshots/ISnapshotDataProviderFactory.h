#pragma once

#include <memory>

namespace OrvennaCore {

class ISnapshotContext;
class ISnapshotDataProvider;

class ISnapshotDataProviderFactory
{
public:
    virtual ~ISnapshotDataProviderFactory() = default;

    // The one provider of default snapshot data.
    virtual std::shared_ptr<ISnapshotDataProvider> defaultProvider() const = 0;
    // A new provider that fills a snapshot after the context's snapshot.
    virtual std::shared_ptr<ISnapshotDataProvider> createCopyProvider(ISnapshotContext *context) = 0;
};

} // namespace OrvennaCore
