/*
 * Stores the gain and switch of one matrix bus send. The constructor passes both rows and the
 * send's scope to the DataLoader base, which does the rest; a send has no children, so nothing
 * follows a load. MatrixInputDataLoader calls this loader once for each send of an input.
 */
#include "recall/loaders/MatrixBusSendDataLoader.h"

#include "recall/mapping/LoaderMappings.h"

#include "assembly/scopes/IScopeManager.h"

namespace Orvenna::Core {

namespace {

using OrvennaCore::IMatrixBusSend;
using OrvennaCore::IMatrixBusSendData;
using OrvennaCore::IScopeManager;

// A new record takes the gain first; a recall sets the switch first.
auto matrixBusSendFields()
{
    // These rows name a change signal, a setter and a getter in place of a property object, and
    // carry no scope. The scope for both is the isMatrixBusSendInScope passed in the constructor,
    // so gain and switch cannot be scoped separately as written.
    return std::make_tuple(LoaderFunctionMapping{&IMatrixBusSend::gainChanged, &IMatrixBusSend::setGain,
                                                 &IMatrixBusSend::gain, &IMatrixBusSendData::setGain,
                                                 &IMatrixBusSendData::gain, "gain"},
                           LoaderFunctionMapping{&IMatrixBusSend::enabledChanged, &IMatrixBusSend::setEnabled,
                                                 &IMatrixBusSend::enabled, &IMatrixBusSendData::setEnabled,
                                                 &IMatrixBusSendData::enabled, "enabled"});
}

} // namespace

MatrixBusSendDataLoader::MatrixBusSendDataLoader(std::shared_ptr<Repository> repository,
                                                 std::shared_ptr<OrvennaCore::IScopeManager> scopeManager)
    : DataLoader(std::move(repository), makeDataLoaderParts<IMatrixBusSend, IMatrixBusSendData>(
                                            std::move(scopeManager), nullptr,
                                            &IScopeManager::isMatrixBusSendInScope, matrixBusSendFields()))
{}

} // namespace Orvenna::Core
