/*
 * Declares the classes that fit a port's devices and their cards to the hardware, on three levels.
 * The port conformer holds a device conformer and the device conformer holds a card conformer,
 * each through its interface. At each level conform works on an object the caller already has, and
 * on the device and card levels create returns a new one. The port has no create, since it is
 * passed in by reference. The card and port conformers each hold a socket info repository.
 */
#pragma once

#include <memory>
#include <vector>

namespace OrvennaCore {
// Forward declarations are enough here because these types appear only as references or inside
// shared_ptr. Code that calls their methods needs the full definitions.
class ICard;
class IHardwareIODevice;
class IIODevice;
} // namespace OrvennaCore

namespace Orvenna::Core {

class HardwareCard;
class HardwareDevice;
class ISocketInfoRepository;
class IWrexaCardFactory;
class IWrexaIODeviceFactory;
class IWrexaPort;

// Conform modes: 0 hard (remove what the hardware lacks and rebuild), any other value soft (keep, add and
// re-bind only).
constexpr int HardConform = 0;
constexpr int SoftConform = 1;

class ICardStructureConformer
{
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~ICardStructureConformer() = default;

    // The card is a non-const reference, so it cannot be null and may be changed in place, while
    // the hardware is read only.
    virtual void conform(IWrexaPort &port, OrvennaCore::ICard &card, const HardwareCard &hardware,
                         int mode) = 0;
    virtual std::shared_ptr<OrvennaCore::ICard> create(IWrexaPort &port, const HardwareCard &hardware) = 0;
};

class IDeviceStructureConformer
{
public:
    virtual ~IDeviceStructureConformer() = default;

    virtual void conform(IWrexaPort &port, OrvennaCore::IHardwareIODevice &device,
                         const HardwareDevice &hardware, int mode) = 0;
    virtual std::shared_ptr<OrvennaCore::IIODevice> create(IWrexaPort &port,
                                                           const HardwareDevice &hardware) = 0;
};

class IPortStructureConformer
{
public:
    virtual ~IPortStructureConformer() = default;

    // The list itself is const, but the devices it points to are not.
    virtual void conform(IWrexaPort &port, const std::vector<std::shared_ptr<HardwareDevice>> &hardware,
                         int mode) = 0;
};

// Binds a card's sockets to the hardware card's and keeps their socket information in step.
class CardStructureConformer : public ICardStructureConformer
{
public:
    CardStructureConformer(std::shared_ptr<ISocketInfoRepository> repository,
                           std::shared_ptr<IWrexaCardFactory> cardFactory);

    void conform(IWrexaPort &port, OrvennaCore::ICard &card, const HardwareCard &hardware, int mode) override;
    std::shared_ptr<OrvennaCore::ICard> create(IWrexaPort &port, const HardwareCard &hardware) override;

private:
    // Takes no mode, so the choice between hard and soft has to be made before the call.
    void rebuild(IWrexaPort &port, OrvennaCore::ICard &card, const HardwareCard &hardware);

    std::shared_ptr<ISocketInfoRepository> m_repository;
    std::shared_ptr<IWrexaCardFactory> m_cardFactory;
};

class DeviceStructureConformer : public IDeviceStructureConformer
{
public:
    DeviceStructureConformer(std::shared_ptr<ICardStructureConformer> cardConformer,
                             std::shared_ptr<IWrexaIODeviceFactory> deviceFactory);

    void conform(IWrexaPort &port, OrvennaCore::IHardwareIODevice &device, const HardwareDevice &hardware,
                 int mode) override;
    std::shared_ptr<OrvennaCore::IIODevice> create(IWrexaPort &port, const HardwareDevice &hardware) override;

private:
    std::shared_ptr<ICardStructureConformer> m_cardConformer;
    std::shared_ptr<IWrexaIODeviceFactory> m_deviceFactory;
};

class PortStructureConformer : public IPortStructureConformer
{
public:
    PortStructureConformer(std::shared_ptr<ISocketInfoRepository> repository,
                           std::shared_ptr<IDeviceStructureConformer> deviceConformer);

    void conform(IWrexaPort &port, const std::vector<std::shared_ptr<HardwareDevice>> &hardware,
                 int mode) override;

private:
    // Receives the port but neither the hardware list nor the mode.
    void forgetUncontainedSockets(IWrexaPort &port);

    std::shared_ptr<ISocketInfoRepository> m_repository;
    std::shared_ptr<IDeviceStructureConformer> m_deviceConformer;
};

} // namespace Orvenna::Core
