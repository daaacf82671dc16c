/*
 * Declares the factories for the ports, cards and devices of a card slot, each behind an interface
 * so that callers depend on the abstract create call alone. The port factory holds shared settings
 * and a socket factory, while the other two keep no state. The types they handle are only
 * forward-declared, so users must include the full headers themselves.
 */
#pragma once

#include <QtGlobal>

#include <memory>

namespace Orvenna {
class IAudioSocketController;
}

namespace OrvennaCore {
class ICard;
class IIODevice;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IConsoleSettings;
class IWrexaPort;
class IWrexaSocketFactory;
class WrexaCard;
class WrexaCardController;

// Makes the port of a card slot with all its sockets.
class IWrexaPortFactory
{
public:
    // Virtual, so that an implementation can be deleted through a pointer to the interface.
    virtual ~IWrexaPortFactory() = default;

    virtual std::shared_ptr<IWrexaPort>
    create(quint8 slotNumber, std::shared_ptr<WrexaCard> card,
           std::shared_ptr<WrexaCardController> cardController,
           std::shared_ptr<Orvenna::IAudioSocketController> socketController) = 0;
};

// Each create call gives a new port with new sockets; nothing is cached, so asking twice for slot
// 1 gives two separate ports.
class WrexaPortFactory : public IWrexaPortFactory
{
public:
    WrexaPortFactory(std::shared_ptr<IConsoleSettings> settings,
                     std::shared_ptr<IWrexaSocketFactory> socketFactory);

    std::shared_ptr<IWrexaPort>
    create(quint8 slotNumber, std::shared_ptr<WrexaCard> card,
           std::shared_ptr<WrexaCardController> cardController,
           std::shared_ptr<Orvenna::IAudioSocketController> socketController) override;

private:
    // Asked for the socket counts during create, so ports made earlier keep the number they were
    // built with.
    std::shared_ptr<IConsoleSettings> m_settings;
    std::shared_ptr<IWrexaSocketFactory> m_socketFactory;
};

// Makes an empty card of a card-slot port.
class IWrexaCardFactory
{
public:
    virtual ~IWrexaCardFactory() = default;

    virtual std::shared_ptr<OrvennaCore::ICard> create(quint16 cardNumber, int cardType) = 0;
};

// Keeps no state, so one instance can serve both slots.
class WrexaCardFactory : public IWrexaCardFactory
{
public:
    std::shared_ptr<OrvennaCore::ICard> create(quint16 cardNumber, int cardType) override;
};

// Makes an empty device of a card-slot port.
class IWrexaIODeviceFactory
{
public:
    virtual ~IWrexaIODeviceFactory() = default;

    virtual std::shared_ptr<OrvennaCore::IIODevice> create(int portDeviceType, quint16 deviceNumber,
                                                           int deviceType) = 0;
};

// Takes the port device type as well, which the card factory does not need.
class WrexaIODeviceFactory : public IWrexaIODeviceFactory
{
public:
    std::shared_ptr<OrvennaCore::IIODevice> create(int portDeviceType, quint16 deviceNumber,
                                                   int deviceType) override;
};

} // namespace Orvenna::Core
