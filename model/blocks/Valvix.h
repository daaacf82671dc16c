/*
 * Declares a channel block with an enabled switch, a bias and a drive, plus the fixed numbers and
 * type of the channel it belongs to. Setters and copyFrom change the values, and checkEnabledLimit
 * ties the switch to the console limits.
 */
#pragma once

#include "model/blocks/IValvix.h"

#include <QPointer>

namespace Orvenna::Core {
class IConsoleLimits;
}

namespace OrvennaCore {

class Valvix : public IValvix
{
    Q_OBJECT
public:
    Valvix(IConsoleState *consoleState, quint16 addressNumber, quint16 channelNumber, ChannelType channelType,
           std::shared_ptr<IStereoMeter> meter, QObject *parent = nullptr);
    // Gives back a held unit, so the limits never keep a freed block.
    ~Valvix() override;

    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    void setEnabled(bool enabled) override;
    void setBias(int bias) override;
    void setDrive(float drive) override;
    std::shared_ptr<IStereoMeter> meter() const override;
    void copyFrom(const Orvenna::Core::ICopyableValvix *other,
                  const Orvenna::Core::CopyFlagGroup3 &properties,
                  Orvenna::Core::ICopyLimitReporter *reporter) override;
    // More than a query: true tries to claim a unit, and false releases it.
    bool checkEnabledLimit(bool requested) override;

    bool enabled() const override;
    int bias() const override;
    float drive() const override;

public slots:
    void setDefaults() override;

private:
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    // Shared with whoever calls meter(), so the meter can outlive the block.
    const std::shared_ptr<IStereoMeter> m_meter;
    // Not owned; set once in the constructor.
    QPointer<Orvenna::Core::IConsoleLimits> m_limits;
};

} // namespace OrvennaCore
