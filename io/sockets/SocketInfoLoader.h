#pragma once

#include "io/sockets/ISocketInfoLoader.h"

#include <memory>

namespace Orvenna::Core {

class ISocketInfoRepository;
struct SocketInfoKey;

// Attaches the stored SocketInfo row of a socket, creating the row when the session has none.
class SocketInfoLoader : public ISocketInfoLoader
{
public:
    explicit SocketInfoLoader(std::shared_ptr<ISocketInfoRepository> repository);

    // The session repository has no batch hooks; these do nothing.
    void portLoadStarted(IPort *port) override;
    void portLoadFinished() override;
    void loadReceiverSocketInfo(OrvennaCore::IReceiverSocket *socket, int portType, quint16 portNumber,
                                int portDeviceType, int deviceType, quint16 deviceNumber, int cardType,
                                quint16 cardNumber) override;
    void loadSenderSocketInfo(OrvennaCore::ISenderSocket *socket, int portType, quint16 portNumber,
                              int portDeviceType, int deviceType, quint16 deviceNumber, int cardType,
                              quint16 cardNumber) override;

private:
    template <typename Socket>
    void load(Socket *socket, int socketInfoType, int portType, quint16 portNumber, int portDeviceType,
              int deviceType, quint16 deviceNumber, int cardType, quint16 cardNumber);

    std::shared_ptr<ISocketInfoRepository> m_repository;
};

} // namespace Orvenna::Core
