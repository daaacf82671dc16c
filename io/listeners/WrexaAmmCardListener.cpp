/*
 * Feeds the card's channel levels to the program's meters. The constructor works out one key per
 * channel, so a report needs only an array access and a store lookup; the other reports are
 * ignored.
 */
#include "io/listeners/WrexaAmmCardListener.h"

#include "model/meters/IMeter.h"
#include "model/meters/IMeterStore.h"

#include <QHash>
#include <QString>

namespace Orvenna::Core {

WrexaAmmCardListener::WrexaAmmCardListener(std::shared_ptr<WrexaCard> card, HardwareList hardware,
                                           std::shared_ptr<IMeterStore> meterStore)
    : BaseWrexaCardListener(std::move(card), std::move(hardware)), m_meterStore(std::move(meterStore))
{
    // The fixed seed 0 keeps the hash the same for a given path; channel 5 uses
    // "/channel/5/amm/meter".
    for (int channel = 0; channel < MeteredChannelCount; ++channel)
        m_meterKeys[size_t(channel)] = qHash(QStringLiteral("/channel/%1/amm/meter").arg(channel), 0);
}

void WrexaAmmCardListener::channelGainChanged(uint8_t, int) {}

void WrexaAmmCardListener::channelValue71Changed(uint8_t, uint8_t) {}

void WrexaAmmCardListener::channelMeter(uint8_t channel, uint8_t level)
{
    // Channels 64 to 255 would index past the key array.
    if (channel >= MeteredChannelCount || !m_meterStore)
        return;
    // A missing or expired meter is skipped.
    if (const auto meter = m_meterStore->find(m_meterKeys[channel]).lock())
        meter->setValueAndPeak(level, 0);
}

void WrexaAmmCardListener::channelFlag74Changed(uint8_t, bool) {}

void WrexaAmmCardListener::channelLevelChanged(uint8_t, int) {}

} // namespace Orvenna::Core
