/*
 * Concrete factory for a single matrix input, joining the bus repository with the factories for
 * sends, memberships, sockets and meters. It keeps no record of the inputs it makes; the number
 * comes from the caller.
 */
#pragma once

#include "assembly/blocks/IMatrixInputFactory.h"

#include <memory>

namespace Orvenna::Core {
class ILocalSocketFactory;
}

namespace OrvennaCore {

class IBusMemberFactory;
class IBusRepository;
class IMatrixBusSendFactory;
class IMeterFactory;
class IScopeManager;

class MatrixInputFactory : public IMatrixInputFactory
{
    Q_OBJECT
public:
    // The send factory is not owned.
    MatrixInputFactory(std::shared_ptr<IBusRepository> busRepository, IMatrixBusSendFactory *sendFactory,
                       std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                       std::shared_ptr<IMeterFactory> meterFactory,
                       std::shared_ptr<IBusMemberFactory> memberFactory,
                       std::shared_ptr<IScopeManager> scopeManager, QObject *parent = nullptr);

    // Null without its collaborators.
    IMatrixInput *createMatrixInput(IConsoleState *consoleState, quint16 number, QObject *parent) override;

private:
    // The matrix buses are read on each create call. They must be in the repository beforehand,
    // since a bus added later gets no send from inputs already made.
    const std::shared_ptr<IBusRepository> m_busRepository;
    IMatrixBusSendFactory *const m_sendFactory;
    const std::shared_ptr<Orvenna::Core::ILocalSocketFactory> m_socketFactory;
    const std::shared_ptr<IMeterFactory> m_meterFactory;
    const std::shared_ptr<IBusMemberFactory> m_memberFactory;
    // Not used by the factory itself, just passed on to the InternalSocketInfo of each input.
    const std::shared_ptr<IScopeManager> m_scopeManager;
};

} // namespace OrvennaCore
