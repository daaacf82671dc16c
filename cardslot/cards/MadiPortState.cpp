#include "cardslot/cards/MadiPortState.h"

#include "cardslot/cards/IWrexaMadiCard.h"

namespace Tervane::Wrexa {

namespace {
constexpr int32_t Rate96Code = 2;
constexpr int32_t FollowCardCode = 0;
constexpr int32_t HighRateThreshold = 50000;
} // namespace

void MadiPortState::setSignalCount(uint8_t count)
{
    if (count == m_signalCount)
        return;
    m_signalCount = count;
    deriveTransmitMode();
}

void MadiPortState::setTrue96k(int32_t true96k)
{
    if (true96k == m_true96k)
        return;
    m_true96k = true96k;
    deriveTransmitMode();
}

void MadiPortState::setDataSetAuto(bool automatic)
{
    if (automatic == m_dataSetAuto)
        return;
    m_dataSetAuto = automatic;
    deriveTransmitMode();
}

void MadiPortState::setSmux(bool smux)
{
    if (smux == m_smux)
        return;
    m_smux = smux;
    deriveTransmitMode();
}

void MadiPortState::setPassthrough(bool passthrough)
{
    if (passthrough == m_passthrough)
        return;
    m_passthrough = passthrough;
    deriveTransmitMode();
}

void MadiPortState::applyTransmitMode(int32_t mode, int32_t cardSamplerate)
{
    struct Format
    {
        bool dataSetAuto;
        uint8_t signalCount;
        int32_t true96k;
        bool smux;
        bool passthrough;
    };
    Format format{true, 0, 0, false, false};
    switch (mode) {
    case MadiQuennetControl:
        format = {false, 57, 0, smuxForConsoleRate(m_consoleSamplerate, cardSamplerate), false};
        break;
    case Madi48K:
        format = {false, 64, 0, false, false};
        break;
    case Madi96kSmux:
        format = {false, 64, 0, true, false};
        break;
    case Madi96HighSpeed:
        format = {false, 32, 1, false, false};
        break;
    case MadiAutoSmux:
        format = {true, 0, 0, true, false};
        break;
    case MadiPassthrough:
        format = {false, 57, 0, false, true};
        break;
    case MadiPassthrough96kSmux:
        format = {false, 57, 0, true, true};
        break;
    default:
        break;
    }
    m_transmitMode = mode;
    m_dataSetAuto = format.dataSetAuto;
    m_signalCount = format.signalCount;
    m_true96k = format.true96k;
    m_smux = format.smux;
    m_passthrough = format.passthrough;
}

bool MadiPortState::updateConsoleSamplerate(int32_t code, int32_t cardSamplerate)
{
    if (code == m_consoleSamplerate)
        return false;
    m_consoleSamplerate = code;
    if (m_transmitMode != MadiQuennetControl)
        return false;
    const bool smux = smuxForConsoleRate(code, cardSamplerate);
    if (smux == m_smux && m_true96k == 0)
        return false;
    m_smux = smux;
    m_true96k = 0;
    return true;
}

void MadiPortState::deriveTransmitMode()
{
    int32_t mode = MadiNoTransmitMode;
    if (m_dataSetAuto) {
        mode = m_passthrough ? MadiNoTransmitMode : (m_smux ? MadiAutoSmux : MadiAuto);
    } else if (m_signalCount == 57) {
        if (m_passthrough)
            mode = m_smux && m_true96k == 1 ? MadiPassthrough96kSmux : MadiPassthrough;
        else
            mode = m_true96k == 0 ? MadiQuennetControl : MadiNoTransmitMode;
    } else if (m_true96k == 0) {
        if (m_signalCount == 64 && !m_passthrough)
            mode = m_smux ? Madi96kSmux : Madi48K;
    } else if (m_true96k == 1 && m_signalCount == 32 && !m_smux) {
        mode = m_passthrough ? MadiNoTransmitMode : Madi96HighSpeed;
    }
    m_transmitMode = mode;
}

bool MadiPortState::smuxForConsoleRate(int32_t code, int32_t cardSamplerate) const
{
    return code == Rate96Code || (code == FollowCardCode && cardSamplerate > HighRateThreshold);
}

} // namespace Tervane::Wrexa
