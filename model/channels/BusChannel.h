#pragma once

#include "model/channels/GangableChannel.h"
#include "model/channels/IBusChannel.h"

#include <QPointer>

namespace OrvennaCore {

class IBus;

// The strip of an aux or group bus. Its bus follows its name, bus mode and stereo mode.
class BusChannel : public GangableChannel<IBusChannel>
{
    Q_OBJECT
public:
    // busCount is the number of aux and group buses of the console; 0 for master and matrix strips.
    BusChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber, IBus *bus,
               IInput *input, IValvix *valvix, IOutput *output, IInsert *preInsert, IInsert *postInsert,
               IEqualiser *equaliser, IMultiBandDynamics *multiBandDynamics, IKeyedDynamics *keyedDynamics,
               Orvenna::Core::IPanner *panner, IChannelBusSends *busSends, IChannelLoadScope *loadScope,
               const std::shared_ptr<IGangControllerFactory> &gangControllerFactory, ushort busCount,
               QObject *parent = nullptr);
    ~BusChannel() override;

    IBus *bus() const;
    ushort busCount() const;

    ChannelType channelType() const override;
    ChannelType memberChannelType() const override;
    Orvenna::Core::ChannelCopyProperties copyProperties() const override;
    BusMode busMode() const override;

    ushort busNumber() const override;
    IBusMembers *busMembers() const override;
    void resetMembers() override;
    void setMembersPosition(ChannelBusSendPosition position) override;
    // Aux and group only; other modes are ignored.
    void setBusMode(BusMode mode) override;

    void copyFrom(const Orvenna::Core::ICopyableChannel *source,
                  const Orvenna::Core::ChannelCopyProperties &properties,
                  Orvenna::Core::ICopyLimitReporter *reporter) override;
    void setDefaults() override;

    Orvenna::Core::ChannelMode defaultStereoMode() const override;
    QString defaultName() const override;

    // IBusChannelLink
    quint16 linkedChannelNumber() const override;
    QString linkedChannelName() const override;
    BusMode linkedBusMode() const override;
    void setLinkedBusMode(BusMode mode) override;
    Orvenna::Core::ChannelMode linkedStereoMode() const override;
    void setLinkedSoloed(bool soloed) override;
    QMetaObject::Connection connectBusModeChanged(QObject *context,
                                                  std::function<void(BusMode)> handler) override;

protected:
    // Group from channel 9 (up to 16 buses) or 11 (more), else aux.
    BusMode defaultBusMode() const;

private:
    const QPointer<IBus> m_bus;
    const ushort m_busCount;
};

} // namespace OrvennaCore
