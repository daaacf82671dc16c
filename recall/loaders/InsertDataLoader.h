#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IInsert.h"
#include "model/records/IInsertData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Binds every insert point to its "InsertData" record; pre and post inserts follow their
// channel's insert scopes, a recording insert is always recalled.
class InsertDataLoader : public DataLoader<OrvennaCore::IInsert, OrvennaCore::IInsertData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IInsert, OrvennaCore::IInsertData>;

    InsertDataLoader(std::shared_ptr<Repository> repository,
                     std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
