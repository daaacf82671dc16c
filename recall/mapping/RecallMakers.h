#pragma once

// How the model assembly's factories make the recall objects; the composition root hands these in.

#include "assembly/scopes/ScopeFactory.h"
#include "assembly/snapshots/SnapshotContextFactory.h"
#include "assembly/snapshots/SnapshotDataListFactory.h"
#include "assembly/snapshots/SnapshotDataProviderFactory.h"

namespace OrvennaCore {

ChannelLoadScopeConstructor channelLoadScopeConstructor();
GlobalScopeConstructor globalScopeConstructor();
SnapshotContextFactory::ContextMaker snapshotContextMaker();
SnapshotDataProviderFactory::CopyProviderMaker snapshotDataCopyProviderMaker();
SnapshotDataListConstructor snapshotDataListConstructor();

} // namespace OrvennaCore
