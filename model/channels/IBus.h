#pragma once

#include "model/ModelTypes.h"
#include "model/channels/IBusMembers.h"

#include <QObject>
#include <QString>

namespace OrvennaCore {

class IBusChannelLink;

enum BusKind : int
{
    AuxOrGroupBusKind = 0,
    MasterBusKind = 1,
    MatrixBusKind = 2,
};

// A mix destination, bound to the bus channel that processes it. Without a channel it
// answers number 0, an empty name, aux mode and mono.
class IBus : public QObject, public IBusMembers
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint16 busNumber() const = 0;
    virtual quint16 busChannelNumber() const = 0;
    virtual QString busName() const = 0;
    virtual int busKind() const = 0;
    virtual BusMode busMode() const = 0;
    virtual void setBusMode(BusMode mode) = 0;
    virtual Orvenna::Core::ChannelMode busStereoMode() const = 0;
    virtual IBusMembers *busMembers() = 0;
    virtual void resetMembers() = 0;
    virtual void setMembersPosition(ChannelBusSendPosition position) = 0;
    virtual void setBusSoloed(bool soloed) = 0;
    virtual void setBusChannel(IBusChannelLink *channel) = 0;
    virtual IBusChannelLink *busChannel() const = 0;

signals:
    void nameChanged();
    void modeChanged(OrvennaCore::BusMode newMode);
    void stereoModeChanged();
};

} // namespace OrvennaCore

Q_DECLARE_METATYPE(OrvennaCore::BusKind)
