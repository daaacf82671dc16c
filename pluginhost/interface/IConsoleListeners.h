/*
 * Declares a set of abstract interfaces that report changes in sessions, snapshots, graphic EQs,
 * matrices and channels to whoever implements them. The interfaces share no base class; each
 * repeats the same isListening() query, so a class can inherit only the groups it needs, and a
 * single isListening() override in it answers for all of them. Data flows one way: callbacks
 * return void and carry either the new value or just the number of the thing that changed.
 * Everything but the destructors is pure virtual, so a concrete listener must implement every
 * callback of an interface it inherits, even with an empty body.
 */
#pragma once

// What core plug-ins are told about changes of the console model. Every callback runs on
// "PluginThread", after isListening() answered true.

#include "interface/InterfaceTypes.h"

#include <QString>

namespace Orvenna {

// Reports changes that concern the session as a whole, which is why no callback here takes a
// number to pick out a target.
class ISessionListener
{
public:
    // Virtual so that deleting a listener through a pointer to this interface runs the
    // implementer's destructor; without it such a delete would be undefined behaviour. The other
    // interfaces declare theirs for the same reason.
    virtual ~ISessionListener() = default;
    // Const, so an implementation answers from state it already holds. The result is a plain
    // runtime value, not fixed by the type, so an object may answer differently from one call to
    // the next.
    virtual bool isListening() const = 0;
    // Start and finish are separate callbacks without arguments. A listener that wants to know
    // whether a load is in progress has to keep its own flag, set here and cleared in
    // sessionLoadFinished().
    virtual void sessionLoadStarted() = 0;
    virtual void sessionLoadFinished() = 0;
    // The name arrives by const reference, which does not extend the life of the caller's string.
    // A listener that needs it after returning should store a QString copy, not the reference or a
    // pointer to it; the same holds for the other QString arguments.
    virtual void sessionNameChanged(const QString &name) = 0;
    virtual void sessionFileUrlChanged(const QString &file_url) = 0;
    // Carries no mode, so a listener learns from this call only that something changed. The two
    // callbacks below put the resulting mode in their names instead of in an argument.
    virtual void busModeChanged() = 0;
    virtual void busModeChangedToGroup() = 0;
    virtual void busModeChangedToAux() = 0;
};

// Snapshots are identified by number alone. Apart from the finished flag, the callbacks carry no
// snapshot contents, so a listener that needs more must get it by other means.
class ISnapshotListener
{
public:
    virtual ~ISnapshotListener() = default;
    virtual bool isListening() const = 0;
    // One callback covers both ends of a load: finished is false for the start and true for the
    // end. Keep the argument order in mind, since bool and ushort convert to each other silently:
    // a call with (12, true) compiles and arrives as finished = true, snapshot_number = 1.
    virtual void snapshotLoadStateChanged(bool finished, ushort snapshot_number) = 0;
    // Gives no old-to-new mapping, so a listener that uses snapshot numbers as keys cannot
    // renumber its entries from this call alone.
    virtual void snapshotNumberingChanged() = 0;
    virtual void snapshotCreated(ushort snapshot_number) = 0;
    virtual void snapshotDeleted(ushort snapshot_number) = 0;
    virtual void snapshotUpdated(ushort snapshot_number) = 0;
    // Passes the number but not the new name, unlike sessionNameChanged() and matrixNameChanged(),
    // which deliver the text itself.
    virtual void snapshotRenamed(ushort snapshot_number) = 0;
};

class IGraphicEQListener
{
public:
    virtual ~IGraphicEQListener() = default;
    virtual bool isListening() const = 0;
    virtual void graphicEQEnabledChanged(ushort geq_num, bool is_enabled) = 0;
    // The band is a uchar, narrower than the ushort used for equaliser bands on channels. It holds
    // 0 to 255, and a larger value wraps on conversion: 256 would arrive as band 0.
    virtual void graphicEQBandGainChanged(ushort geq_num, uchar band, float gain) = 0;
};

// A send is addressed by the matrix number together with the send number, so state kept per send
// needs both in its key.
class IMatrixListener
{
public:
    virtual ~IMatrixListener() = default;
    virtual bool isListening() const = 0;
    virtual void matrixNameChanged(ushort matrix_number, const QString &name) = 0;
    // Both numbers are ushort, so the compiler does not notice if they are swapped. Matrix comes
    // first, send second, here and in matrixSendGainChanged().
    virtual void matrixSendEnabledChanged(ushort matrix_number, ushort send_number, bool is_enabled) = 0;
    virtual void matrixSendGainChanged(ushort matrix_number, ushort send_number, float gain) = 0;
};

// A channel is named by its type and number together: number 3 of one type and number 3 of another
// are separate targets, so per-channel state should be keyed on the pair.
class IChannelListener
{
public:
    virtual ~IChannelListener() = default;
    virtual bool isListening() const = 0;
    virtual void channelGainChanged(InterfaceChannelType channel_type, ushort channel_number, float gain) = 0;
    // Has the same signature as channelGainChanged() but reports a separate value. Keep the two
    // apart in a listener, or one will overwrite the other.
    virtual void channelTotalGainChanged(InterfaceChannelType channel_type, ushort channel_number,
                                         float gain) = 0;
    virtual void channelMuteChanged(InterfaceChannelType channel_type, ushort channel_number, bool muted) = 0;
    virtual void channelSoloChanged(InterfaceChannelType channel_type, ushort channel_number,
                                    bool soloed) = 0;
    virtual void channelStereoChanged(InterfaceChannelType channel_type, ushort channel_number,
                                      bool stereo) = 0;
    virtual void channelNameChanged(InterfaceChannelType channel_type, ushort channel_number,
                                    const QString &name) = 0;
    virtual void channelPanBalanceChanged(InterfaceChannelType channel_type, ushort channel_number,
                                          float balance) = 0;
    // Kept apart from channelMuteChanged(), so a false here says nothing about the channel's own
    // mute. A listener that shows both must hold two flags per channel.
    virtual void channelControlGroupMuteChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                bool muted) = 0;
    virtual void channelControlGroupGainChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                float gain) = 0;
    // The one callback in this interface without a channel type, so channel_number cannot be
    // looked up directly in state keyed on type and number.
    virtual void controlGroupChannelModeChanged(ushort channel_number, InterfaceControlGroupMode mode) = 0;
};

class IChannelInputListener
{
public:
    virtual ~IChannelInputListener() = default;
    virtual bool isListening() const = 0;
    virtual void channelInputTrimChanged(InterfaceChannelType channel_type, ushort channel_number,
                                         float trim) = 0;
    // Polarity is passed as an enum, not as a bool like the phantom and pad states below, so
    // compare it with the enumerators instead of testing it for truth.
    virtual void channelInputPolarityChanged(InterfaceChannelType channel_type, ushort channel_number,
                                             InterfaceInputPolarity polarity) = 0;
    virtual void channelInputBalanceChanged(InterfaceChannelType channel_type, ushort channel_number,
                                            float balance) = 0;
    virtual void channelInputGainTrackingChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                 bool enabled) = 0;
    virtual void channelInputWidthChanged(InterfaceChannelType channel_type, ushort channel_number,
                                          float width) = 0;
    virtual void channelInputSocketGainChanged(InterfaceChannelType channel_type, ushort channel_number,
                                               float gain) = 0;
    virtual void channelInputSocketPhantomChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                  bool enabled) = 0;
    virtual void channelInputSocketPadChanged(InterfaceChannelType channel_type, ushort channel_number,
                                              bool enabled) = 0;
    // Bias is an int while drive is a float. A fractional bias would lose its fraction on the way
    // in: 2.7 arrives as 2.
    virtual void channelValvixBiasChanged(InterfaceChannelType channel_type, ushort channel_number,
                                          int bias) = 0;
    virtual void channelValvixDriveChanged(InterfaceChannelType channel_type, ushort channel_number,
                                           float drive) = 0;
    virtual void channelValvixEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                             bool enabled) = 0;
    // The delay value and its on/off state travel in separate callbacks. A listener that works out
    // the delay in effect must remember both and recompute when either one changes.
    virtual void channelInputDelayChanged(InterfaceChannelType channel_type, ushort channel_number,
                                          float delay) = 0;
    virtual void channelInputDelayEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                 bool enabled) = 0;
};

class IChannelInsertListener
{
public:
    virtual ~IChannelInsertListener() = default;
    virtual bool isListening() const = 0;
    // The insert type is part of the address, not of the new value: state is per channel type,
    // channel number and insert type, and only enabled is what changed.
    virtual void channelInsertEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                             InterfaceInsertType insert_type, bool enabled) = 0;
};

// Covers two scopes. The high-pass, low-pass and overall enable callbacks address a whole channel,
// while those with Band in their name add a band_number and concern that band only.
class IChannelEqualiserListener
{
public:
    virtual ~IChannelEqualiserListener() = default;
    virtual bool isListening() const = 0;
    virtual void channelHighPassFilterEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                     bool enabled) = 0;
    virtual void channelHighPassFilterFrequencyChanged(InterfaceChannelType channel_type,
                                                       ushort channel_number, float frequency) = 0;
    virtual void channelLowPassFilterEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                    bool enabled) = 0;
    virtual void channelLowPassFilterFrequencyChanged(InterfaceChannelType channel_type,
                                                      ushort channel_number, float frequency) = 0;
    virtual void channelEqualiserEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                bool enabled) = 0;
    virtual void channelEqualiserBandQValueChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                   ushort band_number, float q_value) = 0;
    virtual void channelEqualiserBandGainChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                 ushort band_number, float gain) = 0;
    // Takes the frequency as an int, whereas the high-pass and low-pass callbacks use float. A
    // fraction is cut off on conversion, so 62.5 arrives as 62; avoid comparing the two kinds for
    // exact equality.
    virtual void channelEqualiserBandFrequencyChanged(InterfaceChannelType channel_type,
                                                      ushort channel_number, ushort band_number,
                                                      int frequency) = 0;
    virtual void channelEqualiserBandTypeChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                 ushort band_number, InterfaceEqualiserBandType type) = 0;
    // Switches the dynamics of one band, separately from channelEqualiserEnabledChanged(), which
    // has no band number. The dynamics settings below arrive one at a time, so a listener that
    // needs the full set must collect them per band.
    virtual void channelEqualiserBandDynamicsEnabledChanged(InterfaceChannelType channel_type,
                                                            ushort channel_number, ushort band_number,
                                                            bool enabled) = 0;
    virtual void channelEqualiserBandDynamicsThresholdChanged(InterfaceChannelType channel_type,
                                                              ushort channel_number, ushort band_number,
                                                              float threshold) = 0;
    virtual void channelEqualiserBandDynamicsModeChanged(InterfaceChannelType channel_type,
                                                         ushort channel_number, ushort band_number,
                                                         InterfaceEqualiserBandDynamicsMode mode) = 0;
    virtual void channelEqualiserBandDynamicsRatioChanged(InterfaceChannelType channel_type,
                                                          ushort channel_number, ushort band_number,
                                                          float ratio) = 0;
    virtual void channelEqualiserBandDynamicsAttackChanged(InterfaceChannelType channel_type,
                                                           ushort channel_number, ushort band_number,
                                                           float attack) = 0;
    virtual void channelEqualiserBandDynamicsReleaseChanged(InterfaceChannelType channel_type,
                                                            ushort channel_number, ushort band_number,
                                                            float release) = 0;
};

class IChannelBusSendListener
{
public:
    virtual ~IChannelBusSendListener() = default;
    virtual bool isListening() const = 0;
    // The only send callback that passes the send type. Gain and balance changes identify the send
    // by number alone, so a listener that needs the type for those must remember it from here.
    virtual void channelBusSendEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                              ushort bus_send_number, InterfaceBusSendType send_type,
                                              bool enabled) = 0;
    virtual void channelBusSendGainChanged(InterfaceChannelType channel_type, ushort channel_number,
                                           ushort bus_send_number, float gain) = 0;
    virtual void channelBusSendBalanceChanged(InterfaceChannelType channel_type, ushort channel_number,
                                              ushort bus_send_number, float balance) = 0;
};

// Holds two parallel families, Multiband and Keyed. Mode, enable and filter frequencies are per
// channel in both; from the threshold down, the Multiband callbacks add a processor_number while
// the Keyed ones do not. A new setting usually needs a callback in each family to keep them
// matched.
class IChannelDynamicsListener
{
public:
    virtual ~IChannelDynamicsListener() = default;
    virtual bool isListening() const = 0;
    virtual void channelMultibandModeChanged(InterfaceChannelType channel_type, ushort channel_number,
                                             InterfaceMultiBandDynamicsMode mode) = 0;
    virtual void channelMultibandEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                bool enabled) = 0;
    virtual void channelMultibandHighPassFrequencyChanged(InterfaceChannelType channel_type,
                                                          ushort channel_number, float frequency) = 0;
    virtual void channelMultibandLowPassFrequencyChanged(InterfaceChannelType channel_type,
                                                         ushort channel_number, float frequency) = 0;
    // Uses its own enum type, distinct from the one in channelMultibandModeChanged(), so the two
    // modes need separate variables.
    virtual void channelKeyedModeChanged(InterfaceChannelType channel_type, ushort channel_number,
                                         InterfaceKeyedDynamicsMode mode) = 0;
    virtual void channelKeyedEnabledChanged(InterfaceChannelType channel_type, ushort channel_number,
                                            bool enabled) = 0;
    virtual void channelKeyedHighPassFrequencyChanged(InterfaceChannelType channel_type,
                                                      ushort channel_number, float frequency) = 0;
    virtual void channelKeyedLowPassFrequencyChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                     float frequency) = 0;
    // State for this value is keyed on channel type, channel number and processor number. Dropping
    // the last would let one processor's threshold overwrite another's on the same channel.
    virtual void channelMultibandThresholdChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                  ushort processor_number, float threshold) = 0;
    virtual void channelKeyedThresholdChanged(InterfaceChannelType channel_type, ushort channel_number,
                                              float threshold) = 0;
    virtual void channelMultibandAttackChanged(InterfaceChannelType channel_type, ushort channel_number,
                                               ushort processor_number, float attack) = 0;
    virtual void channelKeyedAttackChanged(InterfaceChannelType channel_type, ushort channel_number,
                                           float attack) = 0;
    virtual void channelMultibandReleaseChanged(InterfaceChannelType channel_type, ushort channel_number,
                                                ushort processor_number, float release) = 0;
    virtual void channelKeyedReleaseChanged(InterfaceChannelType channel_type, ushort channel_number,
                                            float release) = 0;
    virtual void channelMultibandGainChanged(InterfaceChannelType channel_type, ushort channel_number,
                                             ushort processor_number, float gain) = 0;
    virtual void channelKeyedGainChanged(InterfaceChannelType channel_type, ushort channel_number,
                                         float gain) = 0;
    virtual void channelMultibandRatioChanged(InterfaceChannelType channel_type, ushort channel_number,
                                              ushort processor_number, float ratio) = 0;
    virtual void channelKeyedRatioChanged(InterfaceChannelType channel_type, ushort channel_number,
                                          float ratio) = 0;
    // Knee is an int in both families, unlike the float values around it, so a shared float
    // handler would need a conversion.
    virtual void channelMultibandKneeChanged(InterfaceChannelType channel_type, ushort channel_number,
                                             ushort processor_number, int knee) = 0;
    virtual void channelKeyedKneeChanged(InterfaceChannelType channel_type, ushort channel_number,
                                         int knee) = 0;
    virtual void channelMultibandHoldChanged(InterfaceChannelType channel_type, ushort channel_number,
                                             ushort processor_number, float hold) = 0;
    virtual void channelKeyedHoldChanged(InterfaceChannelType channel_type, ushort channel_number,
                                         float hold) = 0;
    virtual void channelMultibandRangeChanged(InterfaceChannelType channel_type, ushort channel_number,
                                              ushort processor_number, float range) = 0;
    virtual void channelKeyedRangeChanged(InterfaceChannelType channel_type, ushort channel_number,
                                          float range) = 0;
    // Listen is reported per processor, so more than one flag may have to be held for a channel; a
    // false for one processor does not clear the others.
    virtual void channelMultibandListenChanged(InterfaceChannelType channel_type, ushort channel_number,
                                               ushort processor_number, bool listen) = 0;
    virtual void channelKeyedListenChanged(InterfaceChannelType channel_type, ushort channel_number,
                                           bool listen) = 0;
};

} // namespace Orvenna
