/*
 * Presents the card as a single Dante device with 64 channels each way and applies the card's
 * reports to it. A channel type report is translated, written to the matching input socket and
 * followed by a conform request. Gain, pad and phantom reports are relayed to the hardware
 * sockets. The library's type question uses the same translation but looks at the sender socket of
 * the port, not at the hardware device.
 */
#include "io/listeners/WrexaDante6496CardListener.h"

#include "io/cardslots/IWrexaHardwareConformer.h"
#include "io/ports/IIOHardwareFactory.h"

#include "model/io/ISenderSocket.h"
#include "model/io/IWrexaPort.h"

#include <QString>

namespace Orvenna::Core {

namespace {
constexpr int Dante6496PortDeviceType = 17;
constexpr int DanteDeviceType = 20;
constexpr int ChannelCount = 64;
constexpr int LineInputSocketType = 10;
constexpr int MicLineInputSocketType = 12;
} // namespace

// Bases are initialised before members, so port->number() is read before port is moved into
// m_port. Both port and hardwareFactory must be non-null.
WrexaDante6496CardListener::WrexaDante6496CardListener(
    std::shared_ptr<WrexaCard> card, std::shared_ptr<IWrexaPort> port,
    const std::shared_ptr<IIOHardwareFactory> &hardwareFactory, IWrexaHardwareConformer *conformer)
    : AutoSrcWrexaCardListener(
          std::move(card), {hardwareFactory->createWrexaDevice(port->number(), Dante6496PortDeviceType,
                                                               DanteDeviceType, ChannelCount, ChannelCount)}),
      m_port(std::move(port)), m_conformer(conformer)
{}

int WrexaDante6496CardListener::socketTypeFor(uint32_t channelType)
{
    switch (channelType) {
    case 2:
        return 2;
    case 80:
        return MicLineInputSocketType;
    default:
        return LineInputSocketType;
    }
}

void WrexaDante6496CardListener::socketTypeChanged(uint8_t channel, uint32_t type)
{
    if (m_hardware.empty())
        return;
    const auto socket = m_hardware.front()->findInputSocket(channel).lock();
    const int socketType = socketTypeFor(type);
    // A repeated report ends here without another conform. The first report of type 80 sets socket
    // type 12 and conforms; a second one finds 12 already there.
    if (!socket || socket->socketType() == socketType)
        return;
    socket->setSocketType(socketType);
    if (m_conformer)
        m_conformer->conformSoft();
}

void WrexaDante6496CardListener::versionChanged(const std::string &text)
{
    if (m_card)
        m_card->setDanteSpidVersion(QString::fromStdString(text));
}

void WrexaDante6496CardListener::invalidProtocolVersion(uint8_t) {}

void WrexaDante6496CardListener::socketGainChanged(uint8_t channel, float gain)
{
    relayToHardwareSocket("WrexaDante6496CardListener::socketGainChanged", channel,
                          &HardwareSocket::socketGainChanged, gain);
}

// Ignored; only the float gain report is relayed to the sockets.
void WrexaDante6496CardListener::socketRawGainChanged(uint8_t, uint16_t) {}

void WrexaDante6496CardListener::socketPhantomPowerChanged(uint8_t channel, bool on)
{
    relayToHardwareSocket("WrexaDante6496CardListener::socketPhantomPowerChanged", channel,
                          &HardwareSocket::socketPhantomPowerChanged, on);
}

void WrexaDante6496CardListener::socketInputPadChanged(uint8_t channel, bool on)
{
    relayToHardwareSocket("WrexaDante6496CardListener::socketInputPadChanged", channel,
                          &HardwareSocket::socketInputPadChanged, on);
}

void WrexaDante6496CardListener::digitalInputSrcBypassChanged(uint8_t, bool) {}

bool WrexaDante6496CardListener::socketMatchesType(uint8_t channel, uint32_t type)
{
    const auto socket = m_port->senderSocket(channel);
    // The support test is needed because socketTypeFor maps any unknown type to a line input.
    // Without it, type 5 would match every socket of type 10.
    if (!socket || !isSupportedSocketType(type))
        return false;
    return socket->socketType() == socketTypeFor(type);
}

bool WrexaDante6496CardListener::isSupportedSocketType(uint32_t type)
{
    // Type 47 has no case of its own in socketTypeFor, so it is supported and compares as a line
    // input, 10.
    return type == 2 || type == 47 || type == 80;
}

} // namespace Orvenna::Core
