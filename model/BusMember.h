/*
 * Gives a bus access to a send that it refers to but does not own. Only the name function is
 * guarded by a mutex; everything else goes straight to the send.
 */
#pragma once

#include "IBusMember.h"
#include "IUninitializedBusMember.h"

#include <functional>
#include <mutex>

namespace OrvennaCore {

class IChannelBusSend;

// A bus's view of a channel's send.
class BusMember : public IBusMember, public IUninitializedBusMember
{
    Q_OBJECT
public:
    explicit BusMember(IChannelBusSend *send, QObject *parent = nullptr);

    void resetSend() override;
    bool enabled() const override;
    void setEnabled(bool enabled) override;
    float gain() const override;
    void setGain(float gain) override;
    bool sendsToGroupOrMaster() const override;
    ChannelBusSendPosition position() const override;
    void setPosition(ChannelBusSendPosition position) override;
    QString memberName() const override;

    void setMemberName(std::function<QString()> name) override;

private:
    // Never deleted here, so the send must outlive the member; null is allowed.
    IChannelBusSend *const m_send;
    mutable std::mutex m_nameMutex;
    // An empty function gives an empty name.
    std::function<QString()> m_name;
};

} // namespace OrvennaCore
