/*
 * Walks the sockets of a port and has the socket-info loader handle each one, between one start
 * and one finish call. An ordinary port is walked by device and card, whose types and numbers are
 * passed along with each socket; a card-slot port hands in its socket lists directly.
 */
#include "io/ports/PortDataLoader.h"

#include "io/sockets/ISocketInfoLoader.h"

#include "model/io/ICard.h"
#include "model/io/IIODevice.h"
#include "model/io/IPort.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

namespace Orvenna::Core {

PortDataLoader::PortDataLoader(std::shared_ptr<ISocketInfoLoader> loader) : m_loader(std::move(loader)) {}

void PortDataLoader::loadPort(IPort *port)
{
    // Returning before the start call keeps start and finish paired.
    if (!port || !m_loader)
        return;
    m_loader->portLoadStarted(port);
    for (int d = 0; d < port->deviceCount(); ++d) {
        const auto device = port->device(d);
        // A missing device, like an expired card below, is skipped, so one gap does not stop the
        // rest of the port.
        if (!device)
            continue;
        for (int c = 0; c < device->cardCount(); ++c) {
            const auto card = device->card(c).lock();
            if (!card)
                continue;
            // Shared by both directions: the member function pointer selects the loader call, so
            // senders and receivers are described by the same seven values.
            const auto load = [&](auto &socket, auto loadInfo) {
                if (socket)
                    ((*m_loader).*loadInfo)(socket.get(), port->portType(), port->number(),
                                            port->portDeviceType(), device->deviceType(), device->number(),
                                            card->cardType(), quint16(card->number()));
            };
            for (const auto &sender : card->senderSockets())
                load(sender, &ISocketInfoLoader::loadSenderSocketInfo);
            for (const auto &receiver : card->receiverSockets())
                load(receiver, &ISocketInfoLoader::loadReceiverSocketInfo);
        }
    }
    m_loader->portLoadFinished();
}

void PortDataLoader::loadWrexaPort(IPort *port, const OrvennaCore::SenderSocketList &senders,
                                   const OrvennaCore::ReceiverSocketList &receivers)
{
    if (!port || !m_loader)
        return;
    m_loader->portLoadStarted(port);
    for (const auto &sender : senders) {
        // The five zeros stand where loadPort passes port device type, device type, device number,
        // card type and card number.
        if (sender)
            m_loader->loadSenderSocketInfo(sender.get(), port->portType(), port->number(), 0, 0, 0, 0, 0);
    }
    for (const auto &receiver : receivers) {
        if (receiver)
            m_loader->loadReceiverSocketInfo(receiver.get(), port->portType(), port->number(), 0, 0, 0, 0, 0);
    }
    m_loader->portLoadFinished();
}

} // namespace Orvenna::Core
