#pragma once

#include "ui/channels/channels/Channel.h"

namespace OrvennaCore {
class IBusChannel;
}

namespace UserInterface {

// An aux, group, master or matrix channel.
class BusChannel : public Channel
{
    Q_OBJECT
    Q_PROPERTY(ushort busId READ busId CONSTANT)

public:
    BusChannel(OrvennaCore::IBusChannel *coreChannel, const ChannelBlocks &blocks, QObject *parent = nullptr);

    OrvennaTypes::StripType stripType() const override;
    // Aux and group set the bus mode; every value resets the sends feeding the bus.
    void setStripType(OrvennaTypes::StripType type) override;

    ushort busId() const;
    Q_INVOKABLE void setAllSendPositions(OrvennaTypes::SendPosition position);

private:
    OrvennaCore::IBusChannel *const m_coreBusChannel;
};

} // namespace UserInterface
