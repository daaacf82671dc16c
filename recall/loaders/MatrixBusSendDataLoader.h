#pragma once

#include "recall/loaders/DataLoader.h"

#include "model/blocks/IMatrixBusSend.h"
#include "model/records/IMatrixBusSendData.h"

#include <memory>

namespace OrvennaCore {
class IScopeManager;
}

namespace Orvenna::Core {

// Binds the send of a matrix input to a matrix bus to its "MatrixBusSend" records.
class MatrixBusSendDataLoader
    : public DataLoader<OrvennaCore::IMatrixBusSend, OrvennaCore::IMatrixBusSendData>
{
public:
    using Repository = OrvennaCore::IRepository<OrvennaCore::IMatrixBusSend, OrvennaCore::IMatrixBusSendData>;

    MatrixBusSendDataLoader(std::shared_ptr<Repository> repository,
                            std::shared_ptr<OrvennaCore::IScopeManager> scopeManager);
};

} // namespace Orvenna::Core
