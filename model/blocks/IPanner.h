#pragma once

#include "model/CoreObject.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyablePanner.h"
#include "model/property/Property.h"

#include <QtGlobal>

namespace Orvenna::Core::Limits::Pan {

struct Balance
{
    static constexpr float minimum = -1.0f;
    static constexpr float maximum = 1.0f;
};

struct LcrBlend
{
    static constexpr float minimum = 0.0f;
    static constexpr float maximum = 1.0f;
};

struct LrmSendGain
{
    static constexpr float minimum = -150.0f;
    static constexpr float maximum = 10.0f;
};

} // namespace Orvenna::Core::Limits::Pan

namespace Orvenna::Core {

// Pan block: left/right balance, LCR blend and the send level to the mono bus of an LRM mix.
// It has no setters: callers set the properties directly.
class IPanner : public OrvennaCore::CoreObject, public ICopyablePanner
{
    Q_OBJECT
public:
    IPanner(OrvennaCore::IConsoleState *consoleState, int dataScope, QObject *parent = nullptr);

    Common::Property<float, Limits::Pan::Balance, 0> balanceProperty;
    Common::Property<float, Limits::Pan::LcrBlend, 0> lcrBlendProperty;
    Common::Property<float, Limits::Pan::LrmSendGain, 0> lrmSendGainProperty;

    virtual quint16 parentId() const = 0;
    virtual quint16 addressNumber() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual int channelType() const = 0;
    virtual int panType() const = 0;
    // Flags: balance, then LCR blend with the LRM send gain. A null or own source does nothing.
    virtual void copyFrom(const ICopyablePanner *other, const CopyFlagGroup2 &flags) = 0;

signals:
    void balanceChanged(float balance);
    void lcrBlendChanged(float blend);
    void lrmSendGainChanged(float gain);
};

} // namespace Orvenna::Core
