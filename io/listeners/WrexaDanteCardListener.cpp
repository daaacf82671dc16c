/*
 * Keeps one Dante device whose channel count fits the current sample rate. The constructor builds
 * it once and then subscribes to the rate source; each later change builds a new device and asks
 * the conformer to follow.
 */
#include "io/listeners/WrexaDanteCardListener.h"

#include "io/cardslots/IWrexaHardwareConformer.h"
#include "io/ports/IIOHardwareFactory.h"

#include "model/io/ISamplerateSource.h"

namespace Orvenna::Core {

namespace {
constexpr int DantePortDeviceType = 10;
constexpr int DanteDeviceType = 20;
} // namespace

WrexaDanteCardListener::WrexaDanteCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                                               std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                                               std::shared_ptr<ISamplerateSource> sampleRateSource,
                                               IWrexaHardwareConformer *conformer)
    : BaseWrexaCardListener(std::move(card)), m_portNumber(portNumber),
      m_hardwareFactory(std::move(hardwareFactory)), m_sampleRateSource(std::move(sampleRateSource)),
      m_conformer(conformer)
{
    // The scanner conforms once it has attached the card, so construction only builds.
    buildDevice();
    // Passing this as the context ends the connection with the listener and, for a signal from
    // another thread, queues the slot to the listener's own thread.
    if (m_sampleRateSource)
        connect(m_sampleRateSource.get(), &ISamplerateSource::sampleRateChanged, this,
                &WrexaDanteCardListener::updateHardware);
}

void WrexaDanteCardListener::messageReceived(const Tervane::Wrexa::WrexaMessage &) {}

void WrexaDanteCardListener::updateHardware()
{
    // Build first, so that the conform request finds the new device in the list.
    buildDevice();
    if (m_conformer)
        m_conformer->conformSoft();
}

void WrexaDanteCardListener::buildDevice()
{
    // Without a rate source the test is false and the device has 32 channels, as it has at 44.1 or
    // 96 kHz.
    const bool at48k = m_sampleRateSource && m_sampleRateSource->sampleRate() == SampleRate48kHz;
    const int channels = at48k ? 64 : 32;
    m_hardware = {m_hardwareFactory->createWrexaDevice(m_portNumber, DantePortDeviceType, DanteDeviceType,
                                                       channels, channels)};
}

} // namespace Orvenna::Core
