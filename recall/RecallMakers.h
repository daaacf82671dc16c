#pragma once

// How the model assembly's factories make the recall objects; the composition root hands these in.

#include "assembly/ScopeFactory.h"
#include "assembly/SnapshotContextFactory.h"
#include "assembly/SnapshotDataListFactory.h"
#include "assembly/SnapshotDataProviderFactory.h"

namespace OrvennaCore {

ChannelLoadScopeConstructor channelLoadScopeConstructor();
GlobalScopeConstructor globalScopeConstructor();
SnapshotContextFactory::ContextMaker snapshotContextMaker();
SnapshotDataProviderFactory::CopyProviderMaker snapshotDataCopyProviderMaker();
SnapshotDataListConstructor snapshotDataListConstructor();

} // namespace OrvennaCore
