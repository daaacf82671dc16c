/*
 * Declares a bus with a fixed number and kind, a link to the channel that holds its name and
 * modes, and a list of members. BusChannel sets the link when it is built and clears it when
 * destroyed.
 */
#pragma once

#include "model/channels/IBus.h"
#include "model/channels/IBusMember.h"

#include <QPointer>

#include <atomic>
#include <mutex>

namespace OrvennaCore {

class Bus : public IBus
{
    Q_OBJECT
public:
    Bus(quint16 number, int kind, QObject *parent = nullptr);

    quint16 busNumber() const override;
    quint16 busChannelNumber() const override;
    QString busName() const override;
    int busKind() const override;
    BusMode busMode() const override;
    void setBusMode(BusMode mode) override;
    Orvenna::Core::ChannelMode busStereoMode() const override;
    IBusMembers *busMembers() override;
    void resetMembers() override;
    void setMembersPosition(ChannelBusSendPosition position) override;
    void setBusSoloed(bool soloed) override;
    void setBusChannel(IBusChannelLink *channel) override;
    IBusChannelLink *busChannel() const override;

    QVector<IBusMember *> members() const override;
    void addMember(IBusMember *member) override;

private:
    const quint16 m_number;
    const int m_kind;
    // Not owned; null while no channel is linked.
    std::atomic<IBusChannelLink *> m_channel{nullptr};
    // Guards m_members; mutable so that the const members() can lock it.
    mutable std::mutex m_membersMutex;
    // Members are owned elsewhere; one that is gone drops out of the list.
    QVector<QPointer<IBusMember>> m_members;
};

} // namespace OrvennaCore
