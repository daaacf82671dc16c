#pragma once

#include "cardslot/cards/ISocketControllers.h"
#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

#include <array>

namespace Tervane::Wrexa {

// MADI transmit modes; 8 stands for none.
enum MadiTransmitMode : int32_t
{
    MadiAuto = 0,
    MadiQuennetControl = 1,
    Madi48K = 2,
    Madi96kSmux = 3,
    Madi96HighSpeed = 4,
    MadiAutoSmux = 5,
    MadiPassthrough = 6,
    MadiPassthrough96kSmux = 7,
    MadiNoTransmitMode = 8,
};

class IWrexaMadiCard : public IWrexaCard,
                       public ISocketGainController,
                       public ISocketPhantomPowerController,
                       public ISocketPadController
{
public:
    virtual bool isRackConnected() const = 0;
    virtual void requestRackInfo() = 0;
    // 0 follow the card, 1 48 kHz, 2 96 kHz.
    virtual void setConsoleSamplerate(int32_t code) = 0;
    virtual void setTransmitMode(uint32_t port, int32_t mode) = 0;
    virtual void setTransmitModeBoth(int32_t mode) = 0;
    // 0 redundant, 1 dual.
    virtual void setPortMode(uint8_t mode) = 0;
    virtual void setAutoSrc(int32_t on) = 0;
    virtual void setSocketParameter4700(uint16_t socket, uint8_t value) = 0;
    virtual void setSocketParameter6200(uint16_t socket, uint32_t value) = 0;
    virtual void setSocketParameter4600(uint16_t socket, uint8_t value) = 0;
};

// Code date and power-supply readings of a stage rack behind a MADI port.
struct MadiRackDetails
{
    uint8_t codeDateFirst = 0;
    uint8_t codeDateSecond = 0;
    uint16_t codeDateYear = 0;
    std::array<float, 4> psuA{};
    std::array<float, 4> psuB{};
};

class IWrexaMadiCardListener : public IWrexaCardListener
{
public:
    virtual void transmitModeChanged(uint8_t port, int32_t mode, uint8_t signalCount, bool smux,
                                     bool passthrough) = 0;
    virtual void receiveStatusChanged(uint8_t port, uint8_t signalCount, bool true96k) = 0;
    virtual void automaticSrcChanged(bool on) = 0;
    virtual void samplerateConversionErrorChanged(bool error) = 0;
    virtual void samplerateConversionDirectionChanged(uint8_t direction) = 0;
    virtual void deviceTypeChanged(uint8_t port, int32_t deviceType) = 0;
    virtual void portModeChanged(uint8_t mode) = 0;
    virtual void rackDetailsChanged(uint8_t port, const MadiRackDetails &details) = 0;
    virtual void rackTypeChanged(uint8_t port, uint8_t rackId, uint32_t rackType) = 0;
    virtual void rackCardTypeChanged(uint8_t rackId, uint8_t slot, uint32_t cardType) = 0;
    virtual void socketGainChanged(uint8_t socket, float gain) = 0;
    virtual void socketPhantomPowerChanged(uint8_t socket, bool on) = 0;
    virtual void socketInputPadChanged(uint8_t socket, bool on) = 0;
    virtual void socketParameter4700Changed(uint8_t socket, uint8_t value) = 0;
    virtual void socketParameter6200Changed(uint8_t socket, uint32_t value) = 0;
    virtual void socketParameter4600Changed(uint8_t socket, bool value) = 0;
};

} // namespace Tervane::Wrexa
