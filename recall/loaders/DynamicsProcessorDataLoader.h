#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IDynamicsProcessor.h"
#include "model/records/IDynamicsProcessorData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
} // namespace OrvennaCore

namespace Orvenna::Core {

// A processor is no console-model object: its own reset gives the defaults of its dynamics
// type and band.
template <> struct EntityDefaults<OrvennaCore::IDynamicsProcessor>
{
    static void apply(OrvennaCore::IDynamicsProcessor &processor) { processor.resetToTypeDefaults(); }
};

// Binds every dynamics processor to its "DynamicProcessor" record; a processor follows the
// scope of the multi-band or keyed block it belongs to.
class DynamicsProcessorDataLoader
    : public DataLoader<OrvennaCore::IDynamicsProcessor, OrvennaCore::IDynamicsProcessorData>
{
public:
    using Repository =
        OrvennaCore::IRepository<OrvennaCore::IDynamicsProcessor, OrvennaCore::IDynamicsProcessorData>;

    DynamicsProcessorDataLoader(std::shared_ptr<Repository> repository,
                                std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
