/*
 * Declares the concrete input stage of a channel. Identity, address and meter are fixed at
 * construction, while the stereo mode and polarity are atomics shared between threads. The
 * remaining values sit in properties inherited from IInput, which the setters write and the copy
 * getters read back.
 */
#pragma once

#include "model/blocks/IInput.h"

#include <atomic>

namespace OrvennaCore {

class Input : public IInput
{
    Q_OBJECT
public:
    Input(IConsoleState *consoleState, const QString &address, quint16 addressNumber, quint16 channelNumber,
          ChannelType channelType, std::shared_ptr<IStereoMeter> meter, QObject *parent = nullptr);

    QString address() const override;

    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    // Changing to a mode other than stereo also drops a one-sided polarity back to normal.
    void setStereoMode(Orvenna::Core::ChannelMode mode) override;
    void setGainTrackingEnabled(bool enabled) override;
    void setTrim(float trim) override;
    void setDelay(float delay) override;
    void setDelayEnabled(bool enabled) override;
    void setBalance(float balance) override;
    void setWidth(float width) override;
    void setPolarity(InputPolarity polarity) override;
    std::shared_ptr<IStereoMeter> meter() const override;
    void copyFrom(const Orvenna::Core::ICopyableInput *other,
                  const Orvenna::Core::CopyFlagGroup7 &properties) override;
    bool applyPolarity(InputPolarity polarity) override;
    InputPolarity currentPolarity() const override;

    float trim() const override;
    float delay() const override;
    bool delayEnabled() const override;
    float balance() const override;
    float width() const override;
    bool gainTrackingEnabled() const override;
    InputPolarity polarity() const override;

public slots:
    void setDefaults() override;
    void trackedGainChanged(float gainDelta) override;

private:
    // The identity fields are const, so they can be read from several threads without a lock.
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    const QString m_address;
    // The input is one owner of the meter; meter() hands out further shares.
    const std::shared_ptr<IStereoMeter> m_meter;
    // Written by recalls on a pool thread while the GUI thread reads them.
    std::atomic<int> m_stereoMode{Orvenna::Core::Mono};
    // Held as a plain int; currentPolarity casts it back, which relies on writers storing enum
    // values.
    std::atomic<int> m_polarity{PolarityNormal};
};

} // namespace OrvennaCore
