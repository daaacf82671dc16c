/*
 * Turns a signal type into a generator output with a fixed name and, for the tones, a default
 * frequency. The name table and the frequency switch are both keyed by that type, so their order
 * must be changed together. Everything else about the socket comes from the internal sender it
 * extends.
 */
#include "io/sockets/SignalGeneratorSenderSocket.h"

#include <QStringList>

namespace OrvennaCore {

namespace {

const QStringList &signalNames()
{
    // The position is the signal type, from 0 to 10: position 6 is the adjustable tone.
    static const QStringList names{"Pink noise", "White noise", "Tone 100Hz", "Tone 500Hz",
                                   "Tone 1kHz",  "Tone 10kHz",  "Tone",       "Static",
                                   "Sawtooth",   "Impulse",     "Square wave"};
    return names;
}

// The frequency session defaults give each tone; 0 for the signals without one.
int defaultFrequency(int signalType)
{
    switch (signalType) {
    case 2:
        return 100;
    case 3:
        return 500;
    case 4:
        return 1000;
    case 5:
        return 10000;
    case 6:
        return 63;
    default:
        return 0;
    }
}

} // namespace

SignalGeneratorSenderSocket::SignalGeneratorSenderSocket(
    IConsoleState *consoleState, std::shared_ptr<Orvenna::IAudioSocketController> controller, int signalType,
    QString address, IInternalSocketInfo *info, std::shared_ptr<IMeter> meter)
    : InternalSenderSocket(consoleState, std::move(controller), InternalKind, std::move(address), info,
                           std::move(meter), 0, 3),
      m_signalType(signalType)
{}

int SignalGeneratorSenderSocket::socketType() const
{
    // This type makes the local controller send settings with message type 9.
    return 7;
}

QString SignalGeneratorSenderSocket::name() const
{
    if (m_signalType >= 0 && m_signalType < signalNames().size())
        return signalNames().at(m_signalType);
    return InternalSenderSocket::name();
}

int SignalGeneratorSenderSocket::messageType() const
{
    // Needed because the general mapping has no entry for kind 10 and would return 0.
    return 9;
}

bool SignalGeneratorSenderSocket::hasTrimProperty() const
{
    return true;
}

bool SignalGeneratorSenderSocket::hasFrequencyProperty() const
{
    return m_signalType == AdjustableTone;
}

void SignalGeneratorSenderSocket::setDefaults()
{
    // The inherited defaults run first, so the frequency is applied last. Type 4 applies 1000,
    // while type 0 has none and skips the call.
    InternalSenderSocket::setDefaults();
    if (const int frequency = defaultFrequency(m_signalType))
        applyFrequency(frequency, forwardsToHardware(), consoleApplyingInitialDefaults());
}

} // namespace OrvennaCore
