/*
 * Finds or creates the stored record for a socket and hands it over. Both public load methods lead
 * to one template that builds a key from the caller's position data and the socket's own numbers.
 * The port notifications are empty, so loading does not depend on them.
 */
#include "io/sockets/SocketInfoLoader.h"

#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"
#include "model/repositories/ISocketInfoRepository.h"

namespace Orvenna::Core {

namespace {

// Part of the key, so a sender and a receiver at the same position get separate records.
constexpr int SenderInfoType = 1;
constexpr int ReceiverInfoType = 2;
constexpr int CardSlotPortType = 2;

} // namespace

SocketInfoLoader::SocketInfoLoader(std::shared_ptr<ISocketInfoRepository> repository)
    : m_repository(std::move(repository))
{}

void SocketInfoLoader::portLoadStarted(IPort *) {}

void SocketInfoLoader::portLoadFinished() {}

void SocketInfoLoader::loadReceiverSocketInfo(OrvennaCore::IReceiverSocket *socket, int portType,
                                              quint16 portNumber, int portDeviceType, int deviceType,
                                              quint16 deviceNumber, int cardType, quint16 cardNumber)
{
    load(socket, ReceiverInfoType, portType, portNumber, portDeviceType, deviceType, deviceNumber, cardType,
         cardNumber);
}

void SocketInfoLoader::loadSenderSocketInfo(OrvennaCore::ISenderSocket *socket, int portType,
                                            quint16 portNumber, int portDeviceType, int deviceType,
                                            quint16 deviceNumber, int cardType, quint16 cardNumber)
{
    load(socket, SenderInfoType, portType, portNumber, portDeviceType, deviceType, deviceNumber, cardType,
         cardNumber);
}

template <typename Socket>
void SocketInfoLoader::load(Socket *socket, int socketInfoType, int portType, quint16 portNumber,
                            int portDeviceType, int deviceType, quint16 deviceNumber, int cardType,
                            quint16 cardNumber)
{
    // Without a repository the socket is left as it was.
    if (!socket || !m_repository)
        return;
    SocketInfoKey key;
    key.socketInfoType = socketInfoType;
    key.portType = portType;
    key.portNumber = portNumber;
    key.portDeviceType = portDeviceType;
    key.deviceType = deviceType;
    key.deviceNumber = deviceNumber;
    key.cardType = cardType;
    key.cardNumber = cardNumber;
    // Read from the socket at this moment, so its type and numbers must be final before loading.
    key.socketType = socket->socketType();
    key.socketHWNumber = quint16(socket->hardwareNumber());
    key.socketNumber = socket->socketNumber();
    // Set for port type 2 only.
    key.matchPortOnly = portType == CardSlotPortType;
    auto record = m_repository->find(key);
    // An expired result means that nothing was found; the same key is then used to create the
    // record, so the next search can match it.
    if (record.expired())
        record = m_repository->create(key);
    socket->setSocketInfo(record);
}

} // namespace Orvenna::Core
