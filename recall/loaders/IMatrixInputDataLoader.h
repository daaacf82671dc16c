#pragma once

#include "recall/loaders/IDataLoader.h"

namespace OrvennaCore {
class IMatrixInput;
}

namespace Orvenna::Core {

// Loads what a matrix input stores: the records of its bus sends.
class IMatrixInputDataLoader
{
public:
    virtual ~IMatrixInputDataLoader() = default;
    virtual void load(OrvennaCore::IMatrixInput *matrixInput, const DataLoadContext &context) = 0;
};

} // namespace Orvenna::Core
