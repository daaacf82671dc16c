/*
 * Declares the three nested factories that turn a configuration into a local port. Each gets the
 * one below it through its constructor and shares ownership of it, so they are put together in the
 * order card, device, port.
 */
#pragma once

#include "io/ports/ILocalPortFactories.h"

namespace OrvennaCore {
class IHeadphoneController;
}

namespace Orvenna::Core {

class ILocalSocketFactory;

// Makes a local card with its sockets; the headphone card's outputs go to the headphone controller.
class CardFactory : public ILocalCardFactory
{
public:
    CardFactory(std::shared_ptr<ILocalSocketFactory> socketFactory,
                OrvennaCore::IHeadphoneController *headphoneController);
    std::shared_ptr<OrvennaCore::Card> createCard(const CardConfiguration &configuration) override;

private:
    const std::shared_ptr<ILocalSocketFactory> m_socketFactory;
    // Not owned, so it must outlive this factory; null is allowed and skips the hand-over of the
    // headphone outputs.
    OrvennaCore::IHeadphoneController *const m_headphoneController;
};

// Makes a device with one card for each card configuration, in the same order.
class IODeviceFactory : public ILocalIODeviceFactory
{
public:
    explicit IODeviceFactory(std::shared_ptr<ILocalCardFactory> cardFactory);
    std::shared_ptr<OrvennaCore::IODevice> createDevice(const DeviceConfiguration &configuration) override;

private:
    const std::shared_ptr<ILocalCardFactory> m_cardFactory;
};

class LocalPortFactory : public ILocalPortFactory
{
public:
    explicit LocalPortFactory(std::shared_ptr<ILocalIODeviceFactory> deviceFactory);
    std::shared_ptr<Port> createPort(const PortConfiguration &configuration) override;

private:
    const std::shared_ptr<ILocalIODeviceFactory> m_deviceFactory;
};

} // namespace Orvenna::Core
