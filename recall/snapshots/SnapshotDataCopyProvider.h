#pragma once

#include "model/records/ISnapshotDataProvider.h"

#include <QString>

#include <memory>

namespace OrvennaCore {

class ISnapshotContext;

// Fills a new snapshot as the default provider does, then names it after the source snapshot: a
// trailing number goes up by one, any other name gets " (Copy)".
class SnapshotDataCopyProvider : public ISnapshotDataProvider
{
public:
    SnapshotDataCopyProvider(ISnapshotContext *source,
                             std::shared_ptr<ISnapshotDataProvider> defaultProvider);

    void provide(ISnapshotData &record) override;

    static QString copyName(const QString &sourceName);

private:
    ISnapshotContext *const m_source;
    const std::shared_ptr<ISnapshotDataProvider> m_defaultProvider;
};

} // namespace OrvennaCore
