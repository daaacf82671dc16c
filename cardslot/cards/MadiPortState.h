#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

// Transmit and receive state of one MADI port. The setters of the five format values derive the
// transmit mode again when they change it; applying a mode sets them directly.
class MadiPortState
{
public:
    explicit MadiPortState(int32_t portIndex) : m_portIndex(portIndex) {}

    int32_t portIndex() const { return m_portIndex; }
    int32_t transmitMode() const { return m_transmitMode; }
    uint8_t signalCount() const { return m_signalCount; }
    int32_t true96k() const { return m_true96k; }
    bool dataSetAuto() const { return m_dataSetAuto; }
    bool smux() const { return m_smux; }
    bool passthrough() const { return m_passthrough; }
    int32_t consoleSamplerate() const { return m_consoleSamplerate; }

    void setSignalCount(uint8_t count);
    void setTrue96k(int32_t true96k);
    void setDataSetAuto(bool automatic);
    void setSmux(bool smux);
    void setPassthrough(bool passthrough);

    void applyTransmitMode(int32_t mode, int32_t cardSamplerate);
    // Answers whether the port's mode must be sent to the card again.
    bool updateConsoleSamplerate(int32_t code, int32_t cardSamplerate);

    uint8_t receiveSignalCount = 0;
    bool receiveTrue96k = false;
    int32_t deviceType = 0;
    uint8_t deviceTypeReportCount = 0;

private:
    void deriveTransmitMode();
    bool smuxForConsoleRate(int32_t code, int32_t cardSamplerate) const;

    int32_t m_consoleSamplerate = 0;
    int32_t m_transmitMode = 8;
    uint8_t m_signalCount = 0;
    int32_t m_true96k = 0;
    bool m_dataSetAuto = true;
    bool m_smux = false;
    bool m_passthrough = false;
    int32_t m_portIndex;
};

} // namespace Tervane::Wrexa
