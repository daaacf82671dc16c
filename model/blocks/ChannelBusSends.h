/*
 * Declares the container of a channel's sends and memberships. It holds plain pointers and deletes
 * none of them, so the objects must outlive their use here.
 */
#pragma once

#include "model/blocks/IChannelBusSendsAndMembers.h"

#include <QObject>

#include <mutex>
#include <shared_mutex>

namespace OrvennaCore {

class ChannelBusSends : public QObject, public IChannelBusSendsAndMembers
{
    Q_OBJECT
public:
    explicit ChannelBusSends(QObject *parent = nullptr);

    void addSend(IChannelBusSend *send) override;
    int sendCount() const override;
    IChannelBusSend *sendAt(quint16 index) const override;
    void setOwner(IBusChannelLink *owner) override;
    QVector<IChannelBusSend *> sends() const override;
    // Returns the first match in the order of adding, or null if there is none.
    IChannelBusSend *sendForBusChannel(quint16 channelNumber) const override;
    void forEachMembership(const std::function<void(IBusMember *)> &function) const override;
    void addMembership(IBusMember *member) override;

private:
    mutable std::shared_mutex m_lock;
    QVector<IChannelBusSend *> m_sends;
    QVector<IBusMember *> m_memberships;
    // Null until setOwner is called; guarded by m_lock like the lists.
    IBusChannelLink *m_owner = nullptr;
};

} // namespace OrvennaCore
