/*
 * Declares the panner of a channel or a bus send. The identity fields are const; what changes is
 * the three pan values, through copyFrom, setDefaults or the base class's properties.
 */
#pragma once

#include "model/blocks/IPanner.h"

namespace Orvenna::Core {

class Panner : public IPanner
{
    Q_OBJECT
public:
    // A bus send's panner has pan type 1 and, as parent id, its bus's channel number.
    Panner(OrvennaCore::IConsoleState *consoleState, quint16 parentId, quint16 addressNumber,
           quint16 channelNumber, int channelType, int panType, QObject *parent = nullptr);

    quint16 parentId() const override;
    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    int channelType() const override;
    int panType() const override;
    void copyFrom(const ICopyablePanner *other, const CopyFlagGroup2 &flags) override;

    float balance() const override;
    float lcrBlend() const override;
    float lrmSendGain() const override;

public slots:
    void setDefaults() override;

private:
    const quint16 m_parentId;
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    // Kept as a plain int; the constructor compares its value with SoloChannelType to choose the
    // data scope.
    const int m_channelType;
    const int m_panType;
};

} // namespace Orvenna::Core
