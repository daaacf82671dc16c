#pragma once

#include "engine/channels/ConsoleChannelBase.h"
#include "engine/channels/IBusMaster.h"

namespace Orvenna::Engine {

// An aux or group bus: a console channel that the sends of other channels feed.
class ConsoleBusChannel : public ConsoleChannelBase<IBusMaster>
{
public:
    ConsoleBusChannel(EMS::IMeterList *meterList, int channelType, quint16 number, quint16 engineChannel,
                      quint16 bussNumber, quint16 busIndex, std::shared_ptr<IEngineMessageSender> sender,
                      QObject *parent = nullptr);

    quint16 bussNumber(int leg) const override;
    quint16 busIndex() const override;
    void addBusSend(std::weak_ptr<IBusSend> send) override;
    bool setChannelType(int channelType) override;
    void applyStereo() override;

private:
    void refreshFeedingSends();

    const quint16 m_busIndex;
    std::vector<std::weak_ptr<IBusSend>> m_feedingSends;
};

} // namespace Orvenna::Engine
