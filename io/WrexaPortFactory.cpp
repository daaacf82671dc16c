/*
 * Builds a complete card-slot port: the settings give the socket counts, the socket factory makes
 * each socket with the shared socket controller, and the finished lists go into the port together
 * with the card and its controller.
 */
#include "WrexaPortFactory.h"

#include "IWrexaSocketFactory.h"
#include "WrexaPort.h"
#include "WrexaReceiverSocket.h"
#include "WrexaSenderSocket.h"

#include "model/CommonHelpers.h"
#include "model/IConsoleSettings.h"
#include "model/SocketConfiguration.h"

namespace Orvenna::Core {

WrexaPortFactory::WrexaPortFactory(std::shared_ptr<IConsoleSettings> settings,
                                   std::shared_ptr<IWrexaSocketFactory> socketFactory)
    : m_settings(std::move(settings)), m_socketFactory(std::move(socketFactory))
{}

std::shared_ptr<IWrexaPort>
WrexaPortFactory::create(quint8 slotNumber, std::shared_ptr<WrexaCard> card,
                         std::shared_ptr<WrexaCardController> cardController,
                         std::shared_ptr<Orvenna::IAudioSocketController> socketController)
{
    const QString baseAddress = Common::normalisePath(QStringLiteral("/io/wrexa/%1/").arg(slotNumber));
    // Any number but 2 counts as card slot 1, while the address and the name keep the number
    // given: 3 would give "WREXA 3" with card slot 1.
    const int cardSlot = slotNumber == 2 ? 2 : 1;
    OrvennaCore::SenderSocketList senders;
    // The index counts from 0 and the fourth argument from 1, so the first socket gets 0 and 1.
    // The closing flag is true for senders and false for receivers.
    for (quint16 i = 0; i < m_settings->wrexaPortSenderSocketCount(); ++i)
        senders.push_back(m_socketFactory->createSenderSocket(
            SocketConfiguration(baseAddress, i, 0, quint16(i + 1), cardSlot, true), socketController));
    OrvennaCore::ReceiverSocketList receivers;
    for (quint16 i = 0; i < m_settings->wrexaPortReceiverSocketCount(); ++i)
        receivers.push_back(m_socketFactory->createReceiverSocket(
            SocketConfiguration(baseAddress, i, 0, quint16(i + 1), cardSlot, false), socketController));
    return std::make_shared<WrexaPort>(slotNumber, slotNumber == 2,
                                       QStringLiteral("WREXA %1").arg(slotNumber), std::move(senders),
                                       std::move(receivers), std::move(card), std::move(cardController));
}

} // namespace Orvenna::Core
