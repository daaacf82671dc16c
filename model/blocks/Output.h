/*
 * Declares the output block of a channel. It is the sole owner of its audio source but shares its
 * meter, and the fields that identify it stay constant for its whole life.
 */
#pragma once

#include "model/blocks/IOutput.h"

namespace OrvennaCore {

class Output : public IOutput
{
    Q_OBJECT
public:
    Output(IConsoleState *consoleState, const QString &address, quint16 addressNumber, quint16 channelNumber,
           ChannelType channelType, std::unique_ptr<Orvenna::Core::IAudioSource> audioSource,
           std::shared_ptr<IStereoMeter> meter, QObject *parent = nullptr);
    ~Output() override;

    QString address() const override;

    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    void setStereoMode(Orvenna::Core::ChannelMode mode) override;
    float trim() const override;
    void setTrim(float trim) override;
    // The pointer stays owned by this object and is valid only as long as it lives; it is null if
    // no source was given.
    Orvenna::Core::IAudioSource *audioSource() const override;
    std::shared_ptr<IStereoMeter> meter() const override;
    float clampTrim(float trim) const override;
    ChannelBusSendPosition checkOutputPosition(ChannelBusSendPosition position) const override;

public slots:
    void setDefaults() override;

private:
    const QString m_address;
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    const std::unique_ptr<Orvenna::Core::IAudioSource> m_audioSource;
    const std::shared_ptr<IStereoMeter> m_meter;
    // Chosen from the channel type at construction, since solo channels have their own lowest
    // trim.
    const float m_trimLowerBound;
};

} // namespace OrvennaCore
