#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IOutput.h"
#include "model/records/IOutputData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// Binds the channel output blocks to their "Output" records under the channel's output-route
// scope; a recalled trim is clamped by the block as any other.
class OutputDataLoader : public DataLoader<OrvennaCore::IOutput, OrvennaCore::IOutputData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IOutput, OrvennaCore::IOutputData>;

    OutputDataLoader(std::shared_ptr<Repository> repository,
                     std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
