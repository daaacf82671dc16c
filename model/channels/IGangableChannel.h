#pragma once

#include "model/IGangController.h"
#include "model/channels/IAudioChannel.h"
#include "model/copy/ICopyableGangableChannel.h"

namespace OrvennaCore {

class IChannelBusSends;

// An audio channel that can join a gang and sends to buses.
class IGangableChannel : public IAudioChannel, public Orvenna::Core::ICopyableGangableChannel
{
    Q_OBJECT
public:
    using IAudioChannel::IAudioChannel;

    // True while another member of the gang leads.
    virtual bool gangLocked() const = 0;
    virtual float faderGain() const override = 0;
    virtual IGangController<IGangableChannel> *gangController() const = 0;
    // 0 when not ganged.
    virtual quint64 gangId() const = 0;
    virtual void setGangId(quint64 id) = 0;
    virtual void announceCurrentGang() = 0;
    virtual void updateGangLock() = 0;
    virtual IChannelBusSends *busSends() const = 0;

signals:
    void gangIdChanged();
    void currentGangChanged();
    void gangLockChanged();
};

} // namespace OrvennaCore
