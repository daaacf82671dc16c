/*
 * Declares a generator output as a special internal sender, with one signal type for its whole
 * life. That type selects the name, the default frequency and whether the frequency can be set.
 */
#pragma once

#include "io/sockets/InternalSenderSocket.h"

namespace OrvennaCore {

// One output of the signal generator: trim on every output, frequency on the adjustable tone.
class SignalGeneratorSenderSocket : public InternalSenderSocket
{
    Q_OBJECT
public:
    // Also the key under which the factory adds these outputs to the internal port.
    static constexpr int InternalKind = 10;
    // Must match the position of "Tone" in the name table.
    static constexpr int AdjustableTone = 6;

    SignalGeneratorSenderSocket(IConsoleState *consoleState,
                                std::shared_ptr<Orvenna::IAudioSocketController> controller, int signalType,
                                QString address, IInternalSocketInfo *info, std::shared_ptr<IMeter> meter);

    int signalType() const { return m_signalType; }
    int socketType() const override;
    QString name() const override;
    int messageType() const override;
    bool hasTrimProperty() const override;
    bool hasFrequencyProperty() const override;

public slots:
    void setDefaults() override;

private:
    const int m_signalType;
};

} // namespace OrvennaCore
