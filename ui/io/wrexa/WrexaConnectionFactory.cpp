#include "ui/io/wrexa/WrexaConnectionFactory.h"

#include "ui/UiLog.h"
#include "ui/io/wrexa/WrexaConnection.h"
#include "ui/io/wrexa/WrexaEmulation.h"
#include "ui/io/wrexa/WrexaEmulationConnectionWrapper.h"

#include <QDebug>

namespace Orvenna::UI {

WrexaConnectionFactory::WrexaConnectionFactory(std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender,
                                               std::shared_ptr<WrexaEmulation> emulation)
    : m_sender(std::move(sender)), m_emulation(std::move(emulation))
{}

std::shared_ptr<Orvenna::Core::IWrexaConnection> WrexaConnectionFactory::createConnection(int slotIndex)
{
    if (slotIndex < 0 || slotIndex > 1) {
        qCWarning(uiLog) << "WrexaConnectionFactory: there is no card slot with index" << slotIndex;
        return nullptr;
    }
    if (m_emulation && m_emulation->isEmulationEnabled())
        return std::make_shared<WrexaEmulationConnectionWrapper>(m_emulation->connectionFor(slotIndex));
    return std::make_shared<WrexaConnection>(slotIndex + 1, m_sender);
}

} // namespace Orvenna::UI
