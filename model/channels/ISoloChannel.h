#pragma once

#include "model/channels/IAudioChannel.h"

namespace OrvennaCore {

class IAudioReceiver;

enum SoloMode : int
{
    // A new solo clears the other solos on the bus.
    SingleSolo = 1,
    MultiSolo = 2,
};

// The channel strip of a solo bus; it watches the solo state of the other channels.
class ISoloChannel : public IAudioChannel
{
    Q_OBJECT
public:
    using IAudioChannel::IAudioChannel;

    // The receiver through which an alternative source is heard on this bus.
    virtual IAudioReceiver *altSource() const = 0;
    virtual bool preFaderListenEnabled() const = 0;
    virtual void setPreFaderListenEnabled(bool enabled) = 0;
    // The SoloBusType this channel serves.
    virtual int soloBus() const = 0;
    virtual SoloMode soloMode() const = 0;
    virtual void setSoloMode(SoloMode mode) = 0;
    // Watched channels soloed now, through a control group too.
    virtual int soloEnabledCount() const = 0;
    // True while any watched channel is soloed.
    virtual bool globalSoloState() const = 0;

signals:
    void preFaderListenEnabledChanged(bool new_value);
    void soloModeChanged(OrvennaCore::SoloMode oldSoloMode, OrvennaCore::SoloMode newSoloMode);
    void globalSoloStateChanged(bool soloActivated);
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::SoloMode)
