#pragma once

#include "model/channels/IChannel.h"
#include "model/io/IInternalSocketInfo.h"

#include <QMetaObject>
#include <QPointer>

#include <memory>

namespace Orvenna::Core {
class QueuedCallBatch;
}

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

    quint16 socketNumber(int kind, int mode) const override;
    quint16 ownerNumber() const override;
    QString name(int kind) const override;
    quint16 displayNumber() const override;
    int category(int kind) const override;
    bool isRouteInScope(int kind, quint64 snapshotId) const override;
    bool isRecalled(int kind, quint64 snapshotId, const std::function<bool()> &predicate) const override;

private:
    // The scope manager's answer for the channel's route of that kind; true for other kinds.
    bool routeKindInScope(int kind, quint64 snapshotId) const;

    std::shared_ptr<IScopeManager> m_scopeManager;
    const int m_channelType;
    QPointer<IChannel> m_channel;
    QMetaObject::Connection m_nameConnection;
    Orvenna::Core::QueuedCallBatch *m_changes = nullptr;
};

} // namespace OrvennaCore
