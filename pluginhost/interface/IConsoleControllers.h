/*
 * Declares the abstract interfaces between core plug-ins and the console: channels with their
 * inputs, inserts, equalisers, sends and dynamics, then snapshots, meters, graphic equalisers,
 * matrices and the console itself. A channel is addressed by type and number together, and its
 * parts by a further band, send or processor number. Since a setter only files a request, a getter
 * called right after it can still answer the old value. An answer of 0 or false may be a real
 * setting or an unknown target; the counts in IConsolePropertyController help to tell them apart.
 */
#pragma once

// The controllers through which core plug-ins read and change the console model. Getters answer
// in the caller's thread; setters are requests applied later on the model's thread, in order.
// Anything unknown makes a setter do nothing and a getter answer 0, false or empty.

#include "interface/InterfaceTypes.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace Orvenna {

// The basic controls of a channel strip. Channels are counted per type, so a number means nothing
// without its type. The control group mode is the exception and takes a number alone.
class IChannelController
{
public:
    // Virtual, so that an implementation can be deleted through a pointer to its interface; the
    // same holds for the other interfaces here.
    virtual ~IChannelController() = default;
    // The id is what IMeterController::registerMeter takes. An answer of 0 stands for an unknown
    // channel or meter type, so check for it before registering.
    virtual quint64 channelInputMeterId(InterfaceChannelType channel_type, ushort channel_number,
                                        InterfaceMeterType meter_type) const = 0;
    virtual quint64 channelOutputMeterId(InterfaceChannelType channel_type, ushort channel_number,
                                         InterfaceMeterType meter_type) const = 0;
    // A plug-in that steps the gain should keep its own running value: two quick steps of +1 that
    // both read -10 from channelGain would both ask for -9.
    virtual void setChannelGain(InterfaceChannelType channel_type, ushort channel_number, float new_gain) = 0;
    virtual float channelGain(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // This value has no setter; setChannelGain writes the one that channelGain answers.
    virtual float channelTotalGain(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // Concerns the mute that channelMute answers. channelControlGroupMute is a separate state, so
    // false from one of them says nothing about the other.
    virtual void setChannelMute(InterfaceChannelType channel_type, ushort channel_number, bool set_muted) = 0;
    virtual bool channelMute(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelSolo(InterfaceChannelType channel_type, ushort channel_number,
                                bool set_soloed) = 0;
    virtual bool channelSolo(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelPanBalance(InterfaceChannelType channel_type, ushort channel_number,
                                      float new_balance) = 0;
    virtual float channelPanBalance(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // To read this state for a whole channel type, channelStereoStates in
    // IConsolePropertyController needs a single call.
    virtual void setChannelStereo(InterfaceChannelType channel_type, ushort channel_number,
                                  bool set_stereo) = 0;
    virtual bool channelStereo(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelName(InterfaceChannelType channel_type, ushort channel_number,
                                const QString &new_name) = 0;
    // An empty answer can mean a channel without a name as well as an unknown channel.
    virtual QString channelName(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // Read-only here, like the control group gain below: this interface offers no setter for what
    // a control group does to a channel.
    virtual bool channelControlGroupMute(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual float channelControlGroupGain(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // Returned by value: the caller's copy does not follow later changes and has to be fetched
    // again.
    virtual InterfaceChannelInfo channelInfo(InterfaceChannelType channel_type,
                                             ushort channel_number) const = 0;
    // The number counts control group channels, as no channel type is passed; do not hand over the
    // number of a channel of another type.
    virtual void setControlGroupChannelMode(ushort channel_number, InterfaceControlGroupMode new_mode) = 0;
    virtual InterfaceControlGroupMode controlGroupChannelMode(ushort channel_number) const = 0;
};

// Settings on the input side of a channel. Those with "Socket" in the name belong to the input
// socket routed to the channel, the others to the channel itself. Ask channelInputSocketRouted
// before relying on the socket getters.
class IChannelInputController
{
public:
    virtual ~IChannelInputController() = default;
    // Trim is separate from the socket gain, which has its own setter further down.
    virtual void setChannelInputTrim(InterfaceChannelType channel_type, ushort channel_number,
                                     float new_trim) = 0;
    virtual float channelInputTrim(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelInputPolarity(InterfaceChannelType channel_type, ushort channel_number,
                                         InterfaceInputPolarity new_ploarity) = 0;
    virtual InterfaceInputPolarity channelInputPolarity(InterfaceChannelType channel_type,
                                                        ushort channel_number) const = 0;
    virtual void setChannelInputBalance(InterfaceChannelType channel_type, ushort channel_number,
                                        float new_balance) = 0;
    virtual float channelInputBalance(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelInputGainTracking(InterfaceChannelType channel_type, ushort channel_number,
                                             bool is_enabled) = 0;
    virtual bool channelInputGainTracking(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelInputWidth(InterfaceChannelType channel_type, ushort channel_number,
                                      float new_width) = 0;
    virtual float channelInputWidth(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // When this is false, a gain of 0 or a phantom or pad state of false describes no real socket.
    // The routing itself cannot be changed through this interface.
    virtual bool channelInputSocketRouted(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // The socket is found through the channel it is routed to. No socket number is taken, so a
    // socket without a channel cannot be reached here.
    virtual void setChannelInputSocketGain(InterfaceChannelType channel_type, ushort channel_number,
                                           float new_gain) = 0;
    virtual float channelInputSocketGain(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // Phantom power puts a supply voltage on the input's cable, so make sure of the channel type
    // and number before asking for it.
    virtual void setChannelInputSocketPhantom(InterfaceChannelType channel_type, ushort channel_number,
                                              bool is_enabled) = 0;
    virtual bool channelInputSocketPhantom(InterfaceChannelType channel_type,
                                           ushort channel_number) const = 0;
    virtual void setChannelInputSocketPad(InterfaceChannelType channel_type, ushort channel_number,
                                          bool is_enabled) = 0;
    virtual bool channelInputSocketPad(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // The bias is an int while the drive is a float: a fractional bias loses its fraction on the
    // way in, so 2.7 arrives as 2.
    virtual void setChannelValvixBias(InterfaceChannelType channel_type, ushort channel_number,
                                      int new_bias) = 0;
    virtual int channelValvixBias(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelValvixDrive(InterfaceChannelType channel_type, ushort channel_number,
                                       float new_drive) = 0;
    virtual float channelValvixDrive(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // The switch, the bias and the drive are separate requests, applied in the order of the calls.
    // Send bias and drive first if the stage must not start with its old values.
    virtual void setChannelValvixEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                         bool is_enabled) = 0;
    virtual bool channelValvixEnabled(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // Changes the time alone; the delay is switched by setChannelInputDelayEnabled. To bring in a
    // new delay, send the time first and the switch second, or the old time is heard in between.
    virtual void setChannelInputDelay(InterfaceChannelType channel_type, ushort channel_number,
                                      float new_delay) = 0;
    virtual float channelInputDelay(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelInputDelayEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                             bool is_enabled) = 0;
    // Tells a delay that is switched off from one that is set to 0, which channelInputDelay alone
    // cannot do.
    virtual bool channelInputDelayEnabled(InterfaceChannelType channel_type, ushort channel_number) const = 0;
};

// Switches for the insert points of a channel, picked by insert type. What sits in an insert can
// be neither chosen nor read here.
class IChannelInsertController
{
public:
    virtual ~IChannelInsertController() = default;
    virtual void setChannelInsertEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                         InterfaceInsertType insert_type, bool is_enabled) = 0;
    // False for an insert that is off and equally for an unknown channel or insert type.
    virtual bool channelInsertEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                      InterfaceInsertType insert_type) const = 0;
};

// The high-pass and low-pass filters of a channel and its numbered equaliser bands, which can have
// dynamics of their own. A setter writes one value, so a new curve takes several requests, and a
// getter may meanwhile see it half applied.
class IChannelEqualiserController
{
public:
    virtual ~IChannelEqualiserController() = default;
    // A high-pass weakens what lies below its frequency and a low-pass what lies above. With the
    // high-pass set far above the low-pass, hardly anything gets through.
    virtual void setChannelHighPassFilterFrequency(InterfaceChannelType channel_type, ushort channel_number,
                                                   float new_frequency) = 0;
    virtual float channelHighPassFilterFrequency(InterfaceChannelType channel_type,
                                                 ushort channel_number) const = 0;
    // The high-pass has this switch of its own, as the low-pass does, apart from
    // setChannelEqualiserEnabled.
    virtual void setChannelHighPassFilterEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                                 bool is_enabled) = 0;
    virtual bool channelHighPassFilterEnabled(InterfaceChannelType channel_type,
                                              ushort channel_number) const = 0;
    virtual void setChannelLowPassFilterFrequency(InterfaceChannelType channel_type, ushort channel_number,
                                                  float new_frequency) = 0;
    virtual float channelLowPassFilterFrequency(InterfaceChannelType channel_type,
                                                ushort channel_number) const = 0;
    virtual void setChannelLowPassFilterEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                                bool is_enabled) = 0;
    virtual bool channelLowPassFilterEnabled(InterfaceChannelType channel_type,
                                             ushort channel_number) const = 0;
    // Switches the equaliser as a whole. There is no switch for a single band, only one for a
    // band's dynamics.
    virtual void setChannelEqualiserEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                            bool is_enabled) = 0;
    virtual bool channelEqualiserEnabled(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // Q is the centre frequency divided by the bandwidth, so a larger value makes the band
    // narrower: at 1000 Hz, a Q of 2 spans 500 Hz and a Q of 10 spans 100 Hz.
    virtual void setChannelEqualiserBandQValue(InterfaceChannelType channel_type, ushort channel_number,
                                               ushort band_number, float new_q_value) = 0;
    // An unknown channel or band answers 0, which is no usable Q, so test the value before
    // dividing by it.
    virtual float channelEqualiserBandQValue(InterfaceChannelType channel_type, ushort channel_number,
                                             ushort band_number) const = 0;
    // A band number the channel does not have makes this do nothing, and no error comes back; the
    // only check is to read the gain again later.
    virtual void setChannelEqualiserBandGain(InterfaceChannelType channel_type, ushort channel_number,
                                             ushort band_number, float new_gain) = 0;
    virtual float channelEqualiserBandGain(InterfaceChannelType channel_type, ushort channel_number,
                                           ushort band_number) const = 0;
    // The full address travels with each call and no band is selected beforehand, so requests for
    // different bands can be mixed freely.
    virtual void setChannelEqualiserBandFrequency(InterfaceChannelType channel_type, ushort channel_number,
                                                  ushort band_number, float new_frequency) = 0;
    virtual float channelEqualiserBandFrequency(InterfaceChannelType channel_type, ushort channel_number,
                                                ushort band_number) const = 0;
    // The type decides what shape the band's gain, frequency and Q give, so look at those values
    // again when changing it.
    virtual void setChannelEqualiserBandType(InterfaceChannelType channel_type, ushort channel_number,
                                             ushort band_number, InterfaceEqualiserBandType new_type) = 0;
    virtual InterfaceEqualiserBandType channelEqualiserBandType(InterfaceChannelType channel_type,
                                                                ushort channel_number,
                                                                ushort band_number) const = 0;
    // With dynamics on, the band's gain moves with the signal level instead of standing still.
    // Mode, threshold, ratio, attack and release below are set with the same type, channel and
    // band.
    virtual void setChannelEqualiserBandDynamicsEnabled(InterfaceChannelType channel_type,
                                                        ushort channel_number, ushort band_number,
                                                        bool enabled) = 0;
    virtual bool channelEqualiserBandDynamicsEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                                     ushort band_number) const = 0;
    // This enum differs from the mode enums of the multiband and keyed processors, so a mode read
    // there cannot be passed on here.
    virtual void setChannelEqualiserBandDynamicsMode(InterfaceChannelType channel_type, ushort channel_number,
                                                     ushort band_number,
                                                     InterfaceEqualiserBandDynamicsMode mode) = 0;
    virtual InterfaceEqualiserBandDynamicsMode
    channelEqualiserBandDynamicsMode(InterfaceChannelType channel_type, ushort channel_number,
                                     ushort band_number) const = 0;
    // The threshold is the level at which the dynamics of this band begin to act; other bands keep
    // their own.
    virtual void setChannelEqualiserBandDynamicsThreshold(InterfaceChannelType channel_type,
                                                          ushort channel_number, ushort band_number,
                                                          float threshold) = 0;
    virtual float channelEqualiserBandDynamicsThreshold(InterfaceChannelType channel_type,
                                                        ushort channel_number, ushort band_number) const = 0;
    virtual void setChannelEqualiserBandDynamicsRatio(InterfaceChannelType channel_type,
                                                      ushort channel_number, ushort band_number,
                                                      float ratio) = 0;
    virtual float channelEqualiserBandDynamicsRatio(InterfaceChannelType channel_type, ushort channel_number,
                                                    ushort band_number) const = 0;
    // Attack governs how fast the gain reacts once the threshold is crossed, release how fast it
    // returns afterwards.
    virtual void setChannelEqualiserBandDynamicsAttack(InterfaceChannelType channel_type,
                                                       ushort channel_number, ushort band_number,
                                                       float attack) = 0;
    virtual float channelEqualiserBandDynamicsAttack(InterfaceChannelType channel_type, ushort channel_number,
                                                     ushort band_number) const = 0;
    virtual void setChannelEqualiserBandDynamicsRelease(InterfaceChannelType channel_type,
                                                        ushort channel_number, ushort band_number,
                                                        float release) = 0;
    virtual float channelEqualiserBandDynamicsRelease(InterfaceChannelType channel_type,
                                                      ushort channel_number, ushort band_number) const = 0;
    // No call brings the old curve back. Read the band values first if they may be needed again.
    virtual void flattenEqualiser(InterfaceChannelType channel_type, ushort channel_number) = 0;
};

// The sends of a channel to the buses. The address is the sending channel plus the number of the
// send, so a change concerns that one pair and leaves the channel's other sends alone.
class IChannelBusSendController
{
public:
    virtual ~IChannelBusSendController() = default;
    // The level into one bus, not to be confused with setChannelGain, which sets the level of the
    // channel itself.
    virtual void setChannelBusSendGain(InterfaceChannelType channel_type, ushort channel_number,
                                       ushort bus_send_number, float new_gain) = 0;
    virtual float channelBusSendGain(InterfaceChannelType channel_type, ushort channel_number,
                                     ushort bus_send_number) const = 0;
    // To open a send without a burst at its old level, ask for the gain first and for the switch
    // afterwards; requests keep their order.
    virtual void setChannelBusSendEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                          ushort bus_send_number, bool is_enabled) = 0;
    virtual bool channelBusSendEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                       ushort bus_send_number) const = 0;
    // Places the signal within this one send; the channel's own position is set by
    // setChannelPanBalance.
    virtual void setChannelBusSendBalance(InterfaceChannelType channel_type, ushort channel_number,
                                          ushort bus_send_number, float new_balance) = 0;
    virtual float channelBusSendBalance(InterfaceChannelType channel_type, ushort channel_number,
                                        ushort bus_send_number) const = 0;
};

// Two kinds of processor for a channel: multiband and keyed. Calls for a single multiband
// processor take a processor number from 0 to 2, while mode, switch and filter frequencies of the
// multiband side are set once for the channel. The keyed calls take no processor number. For the
// meter id, 2 still picks a multiband processor and 3 the keyed one.
class IChannelDynamicsController
{
public:
    virtual ~IChannelDynamicsController() = default;
    // A multiband processor for numbers below 3, else the keyed processor.
    virtual quint64 channelDynamicsMeterId(InterfaceChannelType channel_type, ushort channel_number,
                                           ushort processor_number) const = 0;
    // Without a processor number: the mode holds for the multiband processors together.
    virtual void setChannelMultibandMode(InterfaceChannelType channel_type, ushort channel_number,
                                         InterfaceMultiBandDynamicsMode new_mode) = 0;
    virtual InterfaceMultiBandDynamicsMode channelMultibandMode(InterfaceChannelType channel_type,
                                                                ushort channel_number) const = 0;
    virtual void setChannelMultibandEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                            bool is_enabled) = 0;
    virtual bool channelMultibandEnabled(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelMultibandHighPassFrequency(InterfaceChannelType channel_type,
                                                      ushort channel_number, float new_frequency) = 0;
    virtual float channelMultibandHighPassFrequency(InterfaceChannelType channel_type,
                                                    ushort channel_number) const = 0;
    virtual void setChannelMultibandLowPassFrequency(InterfaceChannelType channel_type, ushort channel_number,
                                                     float new_frequency) = 0;
    virtual float channelMultibandLowPassFrequency(InterfaceChannelType channel_type,
                                                   ushort channel_number) const = 0;
    virtual void setChannelKeyedMode(InterfaceChannelType channel_type, ushort channel_number,
                                     InterfaceKeyedDynamicsMode new_mode) = 0;
    virtual InterfaceKeyedDynamicsMode channelKeyedMode(InterfaceChannelType channel_type,
                                                        ushort channel_number) const = 0;
    // Asks nothing of the multiband side, which has its own switch, so one can be turned on
    // without the other.
    virtual void setChannelKeyedEnabled(InterfaceChannelType channel_type, ushort channel_number,
                                        bool is_enabled) = 0;
    virtual bool channelKeyedEnabled(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // Belongs to the keyed processor and is not the channel's high-pass filter in
    // IChannelEqualiserController.
    virtual void setChannelKeyedHighPassFrequency(InterfaceChannelType channel_type, ushort channel_number,
                                                  float new_frequency) = 0;
    virtual float channelKeyedHighPassFrequency(InterfaceChannelType channel_type,
                                                ushort channel_number) const = 0;
    virtual void setChannelKeyedLowPassFrequency(InterfaceChannelType channel_type, ushort channel_number,
                                                 float new_frequency) = 0;
    virtual float channelKeyedLowPassFrequency(InterfaceChannelType channel_type,
                                               ushort channel_number) const = 0;
    // Listening is a state that lasts until another request ends it, so a plug-in that turns it on
    // has to turn it off again.
    virtual void setChannelKeyedListen(InterfaceChannelType channel_type, ushort channel_number,
                                       bool is_enabled) = 0;
    virtual bool channelKeyedListen(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // One listen switch for each processor number, where the keyed side has a single one.
    virtual void setChannelMultibandListen(InterfaceChannelType channel_type, ushort channel_number,
                                           ushort processor_number, bool is_enabled) = 0;
    virtual bool channelMultibandListen(InterfaceChannelType channel_type, ushort channel_number,
                                        ushort processor_number) const = 0;
    virtual void setChannelKeyedThreshold(InterfaceChannelType channel_type, ushort channel_number,
                                          float new_threshold) = 0;
    virtual float channelKeyedThreshold(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // To give all multiband processors the same threshold, call this for 0, 1 and 2.
    virtual void setChannelMultibandThreshold(InterfaceChannelType channel_type, ushort channel_number,
                                              ushort processor_number, float new_threshold) = 0;
    virtual float channelMultibandThreshold(InterfaceChannelType channel_type, ushort channel_number,
                                            ushort processor_number) const = 0;
    virtual void setChannelKeyedAttack(InterfaceChannelType channel_type, ushort channel_number,
                                       float new_attack) = 0;
    virtual float channelKeyedAttack(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelMultibandAttack(InterfaceChannelType channel_type, ushort channel_number,
                                           ushort processor_number, float new_attack) = 0;
    virtual float channelMultibandAttack(InterfaceChannelType channel_type, ushort channel_number,
                                         ushort processor_number) const = 0;
    virtual void setChannelKeyedRelease(InterfaceChannelType channel_type, ushort channel_number,
                                        float new_release) = 0;
    virtual float channelKeyedRelease(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelMultibandRelease(InterfaceChannelType channel_type, ushort channel_number,
                                            ushort processor_number, float new_release) = 0;
    virtual float channelMultibandRelease(InterfaceChannelType channel_type, ushort channel_number,
                                          ushort processor_number) const = 0;
    virtual void setChannelKeyedGain(InterfaceChannelType channel_type, ushort channel_number,
                                     float new_gain) = 0;
    virtual float channelKeyedGain(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelMultibandGain(InterfaceChannelType channel_type, ushort channel_number,
                                         ushort processor_number, float new_gain) = 0;
    virtual float channelMultibandGain(InterfaceChannelType channel_type, ushort channel_number,
                                       ushort processor_number) const = 0;
    // In a compressor, the ratio is the rise at the input divided by the rise at the output above
    // the threshold: at a ratio of 4, a signal 8 dB over the threshold leaves 2 dB over it.
    virtual void setChannelKeyedRatio(InterfaceChannelType channel_type, ushort channel_number,
                                      float new_ratio) = 0;
    // An unknown channel answers 0, which is no usable ratio; test it before dividing.
    virtual float channelKeyedRatio(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    virtual void setChannelMultibandRatio(InterfaceChannelType channel_type, ushort channel_number,
                                          ushort processor_number, float new_ratio) = 0;
    virtual float channelMultibandRatio(InterfaceChannelType channel_type, ushort channel_number,
                                        ushort processor_number) const = 0;
    // The knee is a whole number while the other keyed amounts are floats; 1.9 would arrive as 1.
    virtual void setChannelKeyedKnee(InterfaceChannelType channel_type, ushort channel_number,
                                     int new_knee) = 0;
    virtual int channelKeyedKnee(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // The last two arguments are both integers, so swapping them still compiles: a knee of 1 for
    // processor 2, written as 1, 2, asks for a knee of 2 on processor 1.
    virtual void setChannelMultibandKnee(InterfaceChannelType channel_type, ushort channel_number,
                                         ushort processor_number, int new_knee) = 0;
    virtual int channelMultibandKnee(InterfaceChannelType channel_type, ushort channel_number,
                                     ushort processor_number) const = 0;
    // Hold and range exist for the keyed side alone; there are no multiband counterparts.
    virtual void setChannelKeyedHold(InterfaceChannelType channel_type, ushort channel_number,
                                     float new_hold) = 0;
    virtual float channelKeyedHold(InterfaceChannelType channel_type, ushort channel_number) const = 0;
    // In a gate, the range bounds how far the closed gate lowers the signal.
    virtual void setChannelKeyedRange(InterfaceChannelType channel_type, ushort channel_number,
                                      float new_range) = 0;
    virtual float channelKeyedRange(InterfaceChannelType channel_type, ushort channel_number) const = 0;
};

// The saved states of the console, addressed by number. SnapshotController implements this with
// requests to the snapshot manager's thread and answers the getters from a copy that is renewed
// after each change.
class ISnapshotController
{
public:
    virtual ~ISnapshotController() = default;
    // Not the highest number to ask for: SnapshotController itself looks for names from 0 up to
    // the count plus 1, so from 0 to 4 for a count of 3.
    virtual int snapshotCount() const = 0;
    // SnapshotController also answers 0 until its first copy has been taken, so shortly after the
    // start this need not be the current snapshot.
    virtual ushort currentSnapshotNumber() const = 0;
    virtual QString snapshotName(ushort snapshot_number) const = 0;
    // The new snapshot's number is not returned; a caller has to watch the count and the names to
    // find it.
    virtual void createSnapshot(ushort after_snapshot_number) = 0;
    virtual void undoSnapshotLoad() = 0;
    // Numbers run without gaps, so those after a deleted snapshot move down. Asking for 2 and then
    // 3 removes the old 2 and the old 4; to delete several, go from the highest number down.
    virtual void deleteSnapshot(ushort snapshot_number) = 0;
    virtual void updateSnapshot(ushort snapshot_number) = 0;
    virtual void loadSnapshot(ushort snapshot_number) = 0;
    // The request may run after this returns, so an implementation must take its own copy of the
    // name, as the queued signal in SnapshotController does.
    virtual void renameSnapshot(ushort snapshot_number, const QString &new_name) = 0;
};

// Metering by polling. A plug-in gets meter ids from the channel controllers, registers them under
// its listener id and then polls with that same id.
class IMeterController
{
public:
    virtual ~IMeterController() = default;
    // Works on a listener as a whole. A single meter cannot be dropped, so a listener that wants
    // fewer starts over and registers the rest again.
    virtual void unregisterMeters(ushort listener_id) = 0;
    // Mind the order of the arguments, since integers convert silently: a meter id passed as the
    // key keeps only its low 16 bits, so 65541 becomes 5.
    virtual void registerMeter(quint64 meter_id, ushort meter_key, ushort listener_id) = 0;
    // The meters due for a report: changed, or unreported for more than 5000 ms.
    virtual std::vector<InterfaceMeterState> pollMeters(ushort listener_id) = 0;
};

// Graphic equalisers have a numbering of their own and are not addressed by channel.
// IConsolePropertyController::graphicEQCount tells how many there are.
class IGraphicEQController
{
public:
    virtual ~IGraphicEQController() = default;
    // Brings the gains of the bands in one value, where graphicEQBandGain needs a call for each
    // band.
    virtual InterfaceGraphicEQBandGains graphicEQBandGains(ushort geq_num) const = 0;
    virtual bool graphicEQEnabled(ushort geq_num) const = 0;
    // The band is a uchar, so a larger number is cut before it arrives: 256 becomes band 0.
    virtual void setGraphicEQBandGain(ushort geq_num, uchar band, float new_gain) = 0;
    virtual float graphicEQBandGain(ushort geq_num, uchar band) const = 0;
    virtual void setGraphicEQEnabled(ushort geq_num, bool is_enabled) = 0;
    // There is no call to undo this; the result of graphicEQBandGains, fetched beforehand, can
    // serve to restore the bands one by one.
    virtual void flattenGraphicEQ(ushort geq_num) = 0;
};

// The sends into the matrices, addressed by matrix and send number. Level and switch can be
// changed, while the name can only be read.
class IMatrixController
{
public:
    virtual ~IMatrixController() = default;
    virtual QString matrixName(ushort matrix_number) const = 0;
    // Both numbers have the same type, so swapped arguments compile and address another send:
    // matrix 1, send 4 is not matrix 4, send 1.
    virtual float matrixSendGain(ushort matrix_number, ushort send_number) const = 0;
    virtual bool matrixSendEnabled(ushort matrix_number, ushort send_number) const = 0;
    virtual void setMatrixSendGain(ushort matrix_number, ushort send_number, float new_gain) = 0;
    virtual void setMatrixSendEnabled(ushort matrix_number, ushort send_number, bool is_enabled) = 0;
};

// Facts about the console and its session. The counts bound the numbers that the other interfaces
// take. The two calls that write are saveSession and savePluginData.
class IConsolePropertyController
{
public:
    virtual ~IConsolePropertyController() = default;
    virtual bool isQeskConsole() const = 0;
    virtual QString consoleName() const = 0;
    virtual QString sessionName() const = 0;
    virtual QString sessionFileName() const = 0;
    // Differs from type to type, so a loop over channels needs the count of the type it is asking
    // about.
    virtual ushort channelCount(InterfaceChannelType channel_type) const = 0;
    // An int, while IGraphicEQController takes the number as a ushort, so a loop up to this count
    // has to convert its index.
    virtual int graphicEQCount() const = 0;
    virtual ushort matrixCount() const = 0;
    // Covers a whole channel type in one call. The entries are plain qint32 values, not bool.
    virtual std::vector<qint32> channelStereoStates(InterfaceChannelType channel_type) const = 0;
    virtual std::vector<qint32> busChannelModes() const = 0;
    // Returns nothing, so a caller cannot learn here whether the session was written.
    virtual void saveSession() = 0;
    // Empty for an unknown plug-in, so a plug-in must be able to start from its defaults.
    virtual QByteArray loadPluginData(ushort plugin_id) const = 0;
    // There is no key beside the plug-in id, so a plug-in with several settings has to pack them
    // into one array. Loading right afterwards may still bring the earlier data.
    virtual void savePluginData(ushort plugin_id, const QByteArray &data) = 0;
};

} // namespace Orvenna
