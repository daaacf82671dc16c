/*
 * Passes a matrix input's sends one by one to the send loader, all with the same context.
 */
#include "recall/loaders/MatrixInputDataLoader.h"

#include "model/blocks/IMatrixInput.h"

namespace Orvenna::Core {

MatrixInputDataLoader::MatrixInputDataLoader(
    std::shared_ptr<IDataLoader<OrvennaCore::IMatrixBusSend>> busSendLoader)
    : m_busSendLoader(std::move(busSendLoader))
{}

void MatrixInputDataLoader::load(OrvennaCore::IMatrixInput *matrixInput, const DataLoadContext &context)
{
    // An input without sends loads nothing.
    for (OrvennaCore::IMatrixBusSend *send : matrixInput->matrixSends())
        m_busSendLoader->load(send, context);
}

} // namespace Orvenna::Core
