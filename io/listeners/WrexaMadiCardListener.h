#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IWrexaMadiCard.h"

#include <array>

namespace Orvenna::Core {

class IIOHardwareFactory;
class IMadiCardConformer;
class IWrexaPort;

// The MADI card (codes 20 and 24): supervises the transmit mode of its two MADI ports against the mode
// selected on the card-slot port, mirrors port, conversion and connected-device data into the card state,
// follows the stage rack behind it (a rack device with one card per rack slot, or the default 64/64
// MADI device) and relays the rack inputs' gain, pad and phantom power to the hardware sockets.
class WrexaMadiCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaMadiCardListener>
{
public:
    WrexaMadiCardListener(int cardType, std::shared_ptr<WrexaCard> card, std::shared_ptr<IWrexaPort> port,
                          std::shared_ptr<IIOHardwareFactory> hardwareFactory, IMadiCardConformer *conformer);

    void transmitModeChanged(uint8_t port, int32_t mode, uint8_t signalCount, bool smux,
                             bool passthrough) override;
    void receiveStatusChanged(uint8_t port, uint8_t signalCount, bool true96k) override;
    void automaticSrcChanged(bool on) override;
    void samplerateConversionErrorChanged(bool error) override;
    void samplerateConversionDirectionChanged(uint8_t direction) override;
    // Device types on a MADI port: 0 none, 1 rack, 2 console, 3 generic.
    void deviceTypeChanged(uint8_t port, int32_t deviceType) override;
    // 0 redundant, anything else dual.
    void portModeChanged(uint8_t mode) override;
    void rackDetailsChanged(uint8_t port, const Tervane::Wrexa::MadiRackDetails &details) override;
    void rackTypeChanged(uint8_t port, uint8_t rackId, uint32_t rackType) override;
    void rackCardTypeChanged(uint8_t rackId, uint8_t slot, uint32_t cardType) override;
    void socketGainChanged(uint8_t socket, float gain) override;
    void socketPhantomPowerChanged(uint8_t socket, bool on) override;
    void socketInputPadChanged(uint8_t socket, bool on) override;
    void socketParameter4700Changed(uint8_t socket, uint8_t value) override;
    void socketParameter6200Changed(uint8_t socket, uint32_t value) override;
    void socketParameter4600Changed(uint8_t socket, bool value) override;

private:
    static constexpr int MadiPortCount = 2;

    bool rackOnEitherPort() const;
    // Replaces the list by one device of that type without sockets, or the default device for type 13.
    void useSingleDevice(int deviceType);
    bool holdsSingleDeviceOfType(int deviceType) const;
    void conform(bool refresh);
    // A rack-driven conform also has the card report again after a socket report found no socket.
    void conformForRack(bool refresh);

    const int m_portDeviceType;
    const std::shared_ptr<IWrexaPort> m_port;
    const std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    IMadiCardConformer *const m_conformer;
    std::array<int32_t, MadiPortCount> m_reportedTransmitMode{8, 8};
    std::array<int32_t, MadiPortCount> m_connectedDeviceType{4, 4};
    bool m_socketMissing = false;
};

} // namespace Orvenna::Core
