/*
 * Declares a send that keeps aux gain, aux enabled, group enabled and position side by side, so a
 * change of bus mode selects among stored values without converting them. The values and the owner
 * pointer are atomic, which makes single reads and writes indivisible but does not group several
 * of them into one step.
 */
#pragma once

#include "model/blocks/IChannelBusSend.h"

#include <QMetaObject>

#include <atomic>

namespace OrvennaCore {

class IBus;

class ChannelBusSend : public IChannelBusSend
{
    Q_OBJECT
public:
    // The panner is the send's own (pan type 1); neither it nor the bus is owned.
    ChannelBusSend(IConsoleState *consoleState, const QString &address, int addressNumber, int channelType,
                   int channelNumber, IBus *bus, Orvenna::Core::IPanner *panner, QObject *parent = nullptr);
    ~ChannelBusSend() override;

    QString address() const override;

    int addressNumber() const override;
    int channelType() const override;
    int channelNumber() const override;

    quint16 busNumber() const override;
    quint16 busChannelNumber() const override;
    QString busName() const override;

    void setGain(float gain) override;
    void setEnabled(bool enabled) override;
    void setPosition(ChannelBusSendPosition position) override;
    void setBusSoloed(bool soloed) override;

    bool isBusInGroupOrMasterMode() const override;
    bool isBusInMasterMode() const override;
    Orvenna::Core::ChannelMode busStereoMode() const override;
    Orvenna::Core::IPanner *panner() const override;

    // The owner is not owned by the send. It must outlive the send or be replaced, with null if
    // need be, before it goes away.
    void setOwnerChannel(IBusChannelLink *channel) override;

    // The mode-specific pairs reach a stored value even when the bus is in another mode; gain()
    // and enabled() show only what counts now.
    float gainInAuxMode() const override;
    void setGainInAuxMode(float gain) override;
    bool enabledInAuxMode() const override;
    void setEnabledInAuxMode(bool enabled) override;
    bool enabledInGroupMode() const override;
    void setEnabledInGroupMode(bool enabled) override;

    void copyFrom(const Orvenna::Core::ICopyableChannelBusSend *other,
                  const Orvenna::Core::CopyFlagGroup5 &flags) override;

    // Returns the change actually made, whereas offsetGain returns the change it was given.
    float applyGain(float gain) override;
    float offsetGain(float change) override;
    float currentGain() const override;
    bool applyEnabled(bool enabled) override;
    bool currentEnabled() const override;
    bool applyPosition(ChannelBusSendPosition position) override;
    ChannelBusSendPosition currentPosition() const override;

    float gain() const override;
    bool enabled() const override;
    ChannelBusSendPosition position() const override;
    const Orvenna::Core::ICopyablePanner *copyablePanner() const override;
    BusMode busMode() const override;

public slots:
    void setDefaults() override;
    void onBusModeChanged() override;

private:
    // True only for an input channel whose bus is in aux mode or missing.
    bool isAuxSend() const;
    bool actsAsGroupAssignment() const;
    bool ownerInMasterMode() const;
    void storeAuxGain(float gain);
    void onOwnerBusModeChanged();

    const QString m_address;
    const int m_addressNumber;
    const int m_channelType;
    const int m_channelNumber;
    IBus *const m_bus;
    Orvenna::Core::IPanner *const m_panner;

    // May lie outside the gain limits after an offset; currentGain clamps it on reading.
    std::atomic<float> m_gainInAuxMode;
    std::atomic<bool> m_enabledInAuxMode{false};
    // Kept apart from the aux flag so that each mode has its own state.
    std::atomic<bool> m_enabledInGroupMode{false};
    std::atomic<ChannelBusSendPosition> m_position{PostFade};
    std::atomic<IBusChannelLink *> m_ownerChannel{nullptr};
    // Belongs to the current owner and is renewed by setOwnerChannel.
    QMetaObject::Connection m_ownerConnection;
};

} // namespace OrvennaCore
