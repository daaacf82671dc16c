#pragma once

#include "model/IChannel.h"
#include "model/IInternalSocketInfo.h"

#include <QMetaObject>
#include <QPointer>

#include <memory>

namespace OrvennaCore {

class IChannel;
class IScopeManager;

// The name source of a channel's internal sockets: follows the name of the channel it is given.
class ChannelInternalSocketInfo : public IInternalSocketInfo
{
    Q_OBJECT
public:
    ChannelInternalSocketInfo(std::shared_ptr<IScopeManager> scopeManager, int channelType,
                              QObject *parent = nullptr);

    int channelType() const;
    IChannel *channel() const;
    // Moves the name connection to the channel; null only disconnects.
    void setChannel(IChannel *channel);

private:
    std::shared_ptr<IScopeManager> m_scopeManager;
    const int m_channelType;
    QPointer<IChannel> m_channel;
    QMetaObject::Connection m_nameConnection;
};

} // namespace OrvennaCore
