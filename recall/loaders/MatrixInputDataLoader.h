#pragma once

#include "recall/loaders/IDataLoader.h"
#include "recall/loaders/IMatrixInputDataLoader.h"

#include <memory>

namespace OrvennaCore {
class IMatrixBusSend;
}

namespace Orvenna::Core {

// A matrix input stores nothing of its own: loading it loads each of its bus sends.
class MatrixInputDataLoader : public IMatrixInputDataLoader
{
public:
    explicit MatrixInputDataLoader(std::shared_ptr<IDataLoader<OrvennaCore::IMatrixBusSend>> busSendLoader);

    void load(OrvennaCore::IMatrixInput *matrixInput, const DataLoadContext &context) override;

private:
    std::shared_ptr<IDataLoader<OrvennaCore::IMatrixBusSend>> m_busSendLoader;
};

} // namespace Orvenna::Core
