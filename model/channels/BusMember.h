/*
 * Declares the bus member for a real channel send, leaving the switch and the member name to
 * BusMemberBase and adding gain, position, reset and the group-or-master test.
 */
#pragma once

#include "model/blocks/IChannelBusSend.h"
#include "model/channels/BusMemberBase.h"

namespace OrvennaCore {

// A bus's view of a channel's send.
class BusMember : public BusMemberBase<IChannelBusSend>
{
    Q_OBJECT
public:
    explicit BusMember(IChannelBusSend *send, QObject *parent = nullptr);

    void resetSend() override;
    float gain() const override;
    void setGain(float gain) override;
    bool sendsToGroupOrMaster() const override;
    ChannelBusSendPosition position() const override;
    void setPosition(ChannelBusSendPosition position) override;
};

} // namespace OrvennaCore
