#include "recall/mapping/RecallMakers.h"

#include "recall/session/ChannelLoadScope.h"
#include "recall/session/GlobalScope.h"
#include "recall/snapshots/SnapshotContext.h"
#include "recall/snapshots/SnapshotDataCopyProvider.h"
#include "recall/snapshots/SnapshotDataList.h"

namespace OrvennaCore {

ChannelLoadScopeConstructor channelLoadScopeConstructor()
{
    return [](int scopeType, QObject *parent) { return new ChannelLoadScope(scopeType, parent); };
}

GlobalScopeConstructor globalScopeConstructor()
{
    return [](IChannelLoadScope *kind0, IChannelLoadScope *kind5, IChannelLoadScope *kind6,
              IChannelLoadScope *kind4, IChannelLoadScope *kind2,
              QObject *parent) { return new GlobalScope(kind0, kind5, kind6, kind4, kind2, parent); };
}

SnapshotContextFactory::ContextMaker snapshotContextMaker()
{
    return [](std::shared_ptr<ISnapshotData> record) -> std::unique_ptr<ISnapshotContext> {
        return std::make_unique<SnapshotContext>(std::move(record));
    };
}

SnapshotDataProviderFactory::CopyProviderMaker snapshotDataCopyProviderMaker()
{
    return
        [](ISnapshotContext *source,
           std::shared_ptr<ISnapshotDataProvider> defaultProvider) -> std::shared_ptr<ISnapshotDataProvider> {
            return std::make_shared<SnapshotDataCopyProvider>(source, std::move(defaultProvider));
        };
}

SnapshotDataListConstructor snapshotDataListConstructor()
{
    return [](QObject *parent) -> ISnapshotDataList * { return new SnapshotDataList(parent); };
}

} // namespace OrvennaCore
