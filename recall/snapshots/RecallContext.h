#pragma once

#include <QtGlobal>

namespace Orvenna::Core {

class ICrossfadeManager;

// What one recall of a record into its entity runs with; the scope manager answers the
// entries' predicates.
template <typename ScopeManager> struct RecallContext
{
    ScopeManager *scopeManager = nullptr;
    // Null for loaders without crossfaded rows.
    ICrossfadeManager *crossfadeManager = nullptr;
    quint64 snapshotId = 0;
    // Every predicate taken as true and Properties notified even when unchanged.
    bool all = false;
    // The copier's top-level predicate; decides the unscoped getter/setter rows.
    bool topLevelInScope = false;
};

} // namespace Orvenna::Core
