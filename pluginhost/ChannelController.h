/*
 * Gives plug-ins one object through which to read and change per-channel settings, from gain and
 * mute to equaliser bands and dynamics. A change enters through a setter, leaves as the signal
 * paired with it and reaches a handler wired up by connectRequests. A read takes a separate path
 * and returns straight to the caller without a signal. Because the paths are separate, a getter
 * called right after a setter from another thread can still return the old value. A new writable
 * setting therefore needs three things here: its override, its request signal and its connection.
 */
#pragma once

#include "pluginhost/ChannelLookup.h"
#include "pluginhost/ICoreChannelController.h"

#include <QObject>

namespace OrvennaCore {
// A forward declaration is enough because this header only names a pointer to the session. Code
// that calls through the pointer needs the full definition.
class ISession;
}

namespace Orvenna::Core {

// The six channel faces of the plug-in interface. Getters read the model's thread-safe values in
// the caller's thread; setters emit a request that a handler applies on the session's thread.
class ChannelController : public QObject,
                          public ICoreChannelController,
                          public Orvenna::IChannelInputController,
                          public Orvenna::IChannelInsertController,
                          public Orvenna::IChannelEqualiserController,
                          public Orvenna::IChannelBusSendController,
                          public Orvenna::IChannelDynamicsController
{
    Q_OBJECT
public:
    using Type = Orvenna::InterfaceChannelType;

    // The explicit keyword stops a bare session pointer from silently turning into a controller.
    // No QObject parent is taken, so the creator has to manage the lifetime or set a parent
    // afterwards. The request connections should be made once per object: Qt keeps duplicate
    // connections by default, so making them twice would run each handler twice per request.
    explicit ChannelController(OrvennaCore::ISession *session);

    // Channel face.
    quint64 channelInputMeterId(Type channel_type, ushort channel_number,
                                Orvenna::InterfaceMeterType meter_type) const override;
    // The result is an identifier and not a level, so there is no setter or request signal beside
    // it. The meter type is part of the address, together with the channel type and number, and
    // the input side has its own getter with the same arguments.
    quint64 channelOutputMeterId(Type channel_type, ushort channel_number,
                                 Orvenna::InterfaceMeterType meter_type) const override;
    // Channel numbers are unsigned 16-bit values, and C++ converts whatever integer it is given:
    // -1 arrives as 65535 and 65536 arrives as 0. A range check after the call therefore sees only
    // the converted number. Nothing is returned, so a caller learns the outcome by reading
    // channelGain later.
    void setChannelGain(Type channel_type, ushort channel_number, float new_gain) override;
    float channelGain(Type channel_type, ushort channel_number) const override;
    // Separate from channelGain and without a setter or a signal, so this value can be read but
    // not written through this class. Code that wants to restore a gain should save channelGain,
    // which has a setter to match.
    float channelTotalGain(Type channel_type, ushort channel_number) const override;
    // Takes the wanted state instead of toggling it. Two plug-ins that both ask for true therefore
    // ask for the same result and do not cancel each other out.
    void setChannelMute(Type channel_type, ushort channel_number, bool set_muted) override;
    bool channelMute(Type channel_type, ushort channel_number) const override;
    void setChannelSolo(Type channel_type, ushort channel_number, bool set_soloed) override;
    bool channelSolo(Type channel_type, ushort channel_number) const override;
    // This is a different setting from setChannelInputBalance on the input face, and each has its
    // own signal. The two signatures are identical, so calling the wrong one compiles without
    // complaint.
    void setChannelPanBalance(Type channel_type, ushort channel_number, float new_balance) override;
    float channelPanBalance(Type channel_type, ushort channel_number) const override;
    void setChannelStereo(Type channel_type, ushort channel_number, bool set_stereo) override;
    bool channelStereo(Type channel_type, ushort channel_number) const override;
    void setChannelName(Type channel_type, ushort channel_number, const QString &new_name) override;
    // Returned by value, so the caller holds a string of its own that does not follow a later
    // rename.
    QString channelName(Type channel_type, ushort channel_number) const override;
    // The control group's mute and gain have getters but no setters or signals. A plug-in can see
    // them through this class, but a write to the channel goes through setChannelMute or
    // setChannelGain.
    bool channelControlGroupMute(Type channel_type, ushort channel_number) const override;
    float channelControlGroupGain(Type channel_type, ushort channel_number) const override;
    // The caller receives its own object and has to call again to pick up later changes.
    Orvenna::InterfaceChannelInfo channelInfo(Type channel_type, ushort channel_number) const override;
    // The one setter that takes no channel type, because the mode exists for control groups alone.
    // The number is therefore read as a control group number: passing 4 addresses control group
    // channel 4, whatever kind of channel the caller had in mind.
    void setControlGroupChannelMode(ushort channel_number,
                                    Orvenna::InterfaceControlGroupMode new_mode) override;
    Orvenna::InterfaceControlGroupMode controlGroupChannelMode(ushort channel_number) const override;

    // Input face.
    void setChannelInputTrim(Type channel_type, ushort channel_number, float new_trim) override;
    // Trim, socket gain and channel gain are three settings with identical signatures and three
    // separate signals. A change to one should not be expected to show up in the getter of
    // another.
    float channelInputTrim(Type channel_type, ushort channel_number) const override;
    void setChannelInputPolarity(Type channel_type, ushort channel_number,
                                 Orvenna::InterfaceInputPolarity new_ploarity) override;
    // The enum is returned directly with no separate success flag, so the return value alone
    // cannot tell a caller that the channel was not found.
    Orvenna::InterfaceInputPolarity channelInputPolarity(Type channel_type,
                                                         ushort channel_number) const override;
    void setChannelInputBalance(Type channel_type, ushort channel_number, float new_balance) override;
    float channelInputBalance(Type channel_type, ushort channel_number) const override;
    void setChannelInputGainTracking(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelInputGainTracking(Type channel_type, ushort channel_number) const override;
    void setChannelInputWidth(Type channel_type, ushort channel_number, float new_width) override;
    float channelInputWidth(Type channel_type, ushort channel_number) const override;
    // Worth asking before using the socket setters below, since those return void and cannot
    // report that there was nothing to act on. The answer is a snapshot: routing may change before
    // a later request is applied.
    bool channelInputSocketRouted(Type channel_type, ushort channel_number) const override;
    void setChannelInputSocketGain(Type channel_type, ushort channel_number, float new_gain) override;
    float channelInputSocketGain(Type channel_type, ushort channel_number) const override;
    // Returning from this call means that the change was requested, not that it has taken effect.
    // A caller that depends on the state should read channelInputSocketPhantom instead of
    // remembering what it sent.
    void setChannelInputSocketPhantom(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelInputSocketPhantom(Type channel_type, ushort channel_number) const override;
    void setChannelInputSocketPad(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelInputSocketPad(Type channel_type, ushort channel_number) const override;
    // Bias is a whole number while drive, next to it, is a float. A fractional argument is cut
    // towards zero by the conversion, so 2.9 is passed on as 2 and -2.9 as -2.
    void setChannelValvixBias(Type channel_type, ushort channel_number, int new_bias) override;
    int channelValvixBias(Type channel_type, ushort channel_number) const override;
    void setChannelValvixDrive(Type channel_type, ushort channel_number, float new_drive) override;
    float channelValvixDrive(Type channel_type, ushort channel_number) const override;
    void setChannelValvixEnabled(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelValvixEnabled(Type channel_type, ushort channel_number) const override;
    void setChannelInputDelay(Type channel_type, ushort channel_number, float new_delay) override;
    float channelInputDelay(Type channel_type, ushort channel_number) const override;
    // Delay time and delay switch are two separate requests. Qt delivers events posted from one
    // thread to the same receiver in the order they were posted, so a caller that wants the new
    // time in place before the delay is heard should set the time first and enable it second.
    void setChannelInputDelayEnabled(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelInputDelayEnabled(Type channel_type, ushort channel_number) const override;

    // Insert face.
    void setChannelInsertEnabled(Type channel_type, ushort channel_number,
                                 Orvenna::InterfaceInsertType insert_type, bool is_enabled) override;
    // The insert type is part of the address, so a channel's inserts are read one at a time and
    // there is no single switch here for all of them.
    bool channelInsertEnabled(Type channel_type, ushort channel_number,
                              Orvenna::InterfaceInsertType insert_type) const override;

    // Equaliser face.
    void setChannelHighPassFilterFrequency(Type channel_type, ushort channel_number,
                                           float new_frequency) override;
    float channelHighPassFilterFrequency(Type channel_type, ushort channel_number) const override;
    // Frequency and switch are independent, so setting a frequency does not in itself ask for the
    // filter to be turned on. The high-pass and low-pass frequencies on the dynamics face differ
    // from this: they have no switch of their own.
    void setChannelHighPassFilterEnabled(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelHighPassFilterEnabled(Type channel_type, ushort channel_number) const override;
    void setChannelLowPassFilterFrequency(Type channel_type, ushort channel_number,
                                          float new_frequency) override;
    float channelLowPassFilterFrequency(Type channel_type, ushort channel_number) const override;
    void setChannelLowPassFilterEnabled(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelLowPassFilterEnabled(Type channel_type, ushort channel_number) const override;
    // Switches the equaliser of the channel as a whole. There is no on/off setter for a single
    // band; the per-band switch further down concerns only that band's dynamics.
    void setChannelEqualiserEnabled(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelEqualiserEnabled(Type channel_type, ushort channel_number) const override;
    // Channel and band numbers are adjacent and of the same type, so the compiler cannot catch a
    // swap. Channel 2, band 5 written the wrong way round addresses channel 5, band 2.
    void setChannelEqualiserBandQValue(Type channel_type, ushort channel_number, ushort band_number,
                                       float new_q_value) override;
    float channelEqualiserBandQValue(Type channel_type, ushort channel_number,
                                     ushort band_number) const override;
    void setChannelEqualiserBandGain(Type channel_type, ushort channel_number, ushort band_number,
                                     float new_gain) override;
    float channelEqualiserBandGain(Type channel_type, ushort channel_number,
                                   ushort band_number) const override;
    void setChannelEqualiserBandFrequency(Type channel_type, ushort channel_number, ushort band_number,
                                          float new_frequency) override;
    float channelEqualiserBandFrequency(Type channel_type, ushort channel_number,
                                        ushort band_number) const override;
    // The band type travels separately from gain, frequency and Q, so changing the type carries no
    // new values for the other three. Send those as well if they should change with it.
    void setChannelEqualiserBandType(Type channel_type, ushort channel_number, ushort band_number,
                                     Orvenna::InterfaceEqualiserBandType new_type) override;
    Orvenna::InterfaceEqualiserBandType channelEqualiserBandType(Type channel_type, ushort channel_number,
                                                                 ushort band_number) const override;
    // The switch is separate from the mode, threshold, ratio, attack and release, so these can be
    // requested before the dynamics are turned on.
    void setChannelEqualiserBandDynamicsEnabled(Type channel_type, ushort channel_number, ushort band_number,
                                                bool enabled) override;
    bool channelEqualiserBandDynamicsEnabled(Type channel_type, ushort channel_number,
                                             ushort band_number) const override;
    void setChannelEqualiserBandDynamicsMode(Type channel_type, ushort channel_number, ushort band_number,
                                             Orvenna::InterfaceEqualiserBandDynamicsMode mode) override;
    Orvenna::InterfaceEqualiserBandDynamicsMode
    channelEqualiserBandDynamicsMode(Type channel_type, ushort channel_number,
                                     ushort band_number) const override;
    // Each dynamics value of a band is its own request. Setting threshold, ratio, attack and
    // release takes four calls and four signals, not one atomic change, so a reader in between can
    // see the new threshold beside the old ratio.
    void setChannelEqualiserBandDynamicsThreshold(Type channel_type, ushort channel_number,
                                                  ushort band_number, float threshold) override;
    float channelEqualiserBandDynamicsThreshold(Type channel_type, ushort channel_number,
                                                ushort band_number) const override;
    void setChannelEqualiserBandDynamicsRatio(Type channel_type, ushort channel_number, ushort band_number,
                                              float ratio) override;
    float channelEqualiserBandDynamicsRatio(Type channel_type, ushort channel_number,
                                            ushort band_number) const override;
    void setChannelEqualiserBandDynamicsAttack(Type channel_type, ushort channel_number, ushort band_number,
                                               float attack) override;
    float channelEqualiserBandDynamicsAttack(Type channel_type, ushort channel_number,
                                             ushort band_number) const override;
    void setChannelEqualiserBandDynamicsRelease(Type channel_type, ushort channel_number, ushort band_number,
                                                float release) override;
    float channelEqualiserBandDynamicsRelease(Type channel_type, ushort channel_number,
                                              ushort band_number) const override;
    // An action and not a setting: it carries no value, has no getter and takes no band number.
    // Its single signal lets the handler treat the whole equaliser in one step instead of
    // receiving a request per band. Band values a plug-in has cached should be read again
    // afterwards.
    void flattenEqualiser(Type channel_type, ushort channel_number) override;

    // Bus-send face.
    void setChannelBusSendGain(Type channel_type, ushort channel_number, ushort bus_send_number,
                               float new_gain) override;
    // A send is identified by three things: channel type, channel number and send number. The last
    // two share a type, so their order has to be watched here as well.
    float channelBusSendGain(Type channel_type, ushort channel_number, ushort bus_send_number) const override;
    // Enabling has its own request, so a plug-in can silence a send without writing its gain and
    // without having to remember the old one.
    void setChannelBusSendEnabled(Type channel_type, ushort channel_number, ushort bus_send_number,
                                  bool is_enabled) override;
    bool channelBusSendEnabled(Type channel_type, ushort channel_number,
                               ushort bus_send_number) const override;
    void setChannelBusSendBalance(Type channel_type, ushort channel_number, ushort bus_send_number,
                                  float new_balance) override;
    float channelBusSendBalance(Type channel_type, ushort channel_number,
                                ushort bus_send_number) const override;

    // Dynamics face.
    quint64 channelDynamicsMeterId(Type channel_type, ushort channel_number,
                                   ushort processor_number) const override;
    // Multiband and keyed dynamics are two parallel sets of settings. Mode, switch and the two
    // filter frequencies belong to the channel as a whole in both sets. From listen onwards the
    // multiband calls also need a processor number, while the keyed calls never take one.
    void setChannelMultibandMode(Type channel_type, ushort channel_number,
                                 Orvenna::InterfaceMultiBandDynamicsMode new_mode) override;
    Orvenna::InterfaceMultiBandDynamicsMode channelMultibandMode(Type channel_type,
                                                                 ushort channel_number) const override;
    void setChannelMultibandEnabled(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelMultibandEnabled(Type channel_type, ushort channel_number) const override;
    void setChannelMultibandHighPassFrequency(Type channel_type, ushort channel_number,
                                              float new_frequency) override;
    float channelMultibandHighPassFrequency(Type channel_type, ushort channel_number) const override;
    void setChannelMultibandLowPassFrequency(Type channel_type, ushort channel_number,
                                             float new_frequency) override;
    float channelMultibandLowPassFrequency(Type channel_type, ushort channel_number) const override;
    void setChannelKeyedMode(Type channel_type, ushort channel_number,
                             Orvenna::InterfaceKeyedDynamicsMode new_mode) override;
    Orvenna::InterfaceKeyedDynamicsMode channelKeyedMode(Type channel_type,
                                                         ushort channel_number) const override;
    void setChannelKeyedEnabled(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelKeyedEnabled(Type channel_type, ushort channel_number) const override;
    void setChannelKeyedHighPassFrequency(Type channel_type, ushort channel_number,
                                          float new_frequency) override;
    float channelKeyedHighPassFrequency(Type channel_type, ushort channel_number) const override;
    void setChannelKeyedLowPassFrequency(Type channel_type, ushort channel_number,
                                         float new_frequency) override;
    float channelKeyedLowPassFrequency(Type channel_type, ushort channel_number) const override;
    void setChannelKeyedListen(Type channel_type, ushort channel_number, bool is_enabled) override;
    bool channelKeyedListen(Type channel_type, ushort channel_number) const override;
    // The processor number comes before the flag, and C++ converts freely between the two types.
    // Swapped arguments such as true and 2 therefore compile, and address processor 1 with the
    // flag set to true.
    void setChannelMultibandListen(Type channel_type, ushort channel_number, ushort processor_number,
                                   bool is_enabled) override;
    bool channelMultibandListen(Type channel_type, ushort channel_number,
                                ushort processor_number) const override;
    void setChannelKeyedThreshold(Type channel_type, ushort channel_number, float new_threshold) override;
    float channelKeyedThreshold(Type channel_type, ushort channel_number) const override;
    // Differs from the keyed version by the extra processor number, so each processor has a
    // threshold of its own. Setting the same value for three processors takes three calls.
    void setChannelMultibandThreshold(Type channel_type, ushort channel_number, ushort processor_number,
                                      float new_threshold) override;
    float channelMultibandThreshold(Type channel_type, ushort channel_number,
                                    ushort processor_number) const override;
    void setChannelKeyedAttack(Type channel_type, ushort channel_number, float new_attack) override;
    float channelKeyedAttack(Type channel_type, ushort channel_number) const override;
    void setChannelMultibandAttack(Type channel_type, ushort channel_number, ushort processor_number,
                                   float new_attack) override;
    float channelMultibandAttack(Type channel_type, ushort channel_number,
                                 ushort processor_number) const override;
    void setChannelKeyedRelease(Type channel_type, ushort channel_number, float new_release) override;
    float channelKeyedRelease(Type channel_type, ushort channel_number) const override;
    void setChannelMultibandRelease(Type channel_type, ushort channel_number, ushort processor_number,
                                    float new_release) override;
    float channelMultibandRelease(Type channel_type, ushort channel_number,
                                  ushort processor_number) const override;
    void setChannelKeyedGain(Type channel_type, ushort channel_number, float new_gain) override;
    float channelKeyedGain(Type channel_type, ushort channel_number) const override;
    void setChannelMultibandGain(Type channel_type, ushort channel_number, ushort processor_number,
                                 float new_gain) override;
    // Reads one processor only. No getter here combines the processors, so a caller that wants the
    // whole picture has to ask for each in turn.
    float channelMultibandGain(Type channel_type, ushort channel_number,
                               ushort processor_number) const override;
    void setChannelKeyedRatio(Type channel_type, ushort channel_number, float new_ratio) override;
    float channelKeyedRatio(Type channel_type, ushort channel_number) const override;
    void setChannelMultibandRatio(Type channel_type, ushort channel_number, ushort processor_number,
                                  float new_ratio) override;
    float channelMultibandRatio(Type channel_type, ushort channel_number,
                                ushort processor_number) const override;
    // Knee is an integer on both dynamics sets, unlike the float settings around it. An argument
    // of 2.7 becomes 2 before it reaches the request signal.
    void setChannelKeyedKnee(Type channel_type, ushort channel_number, int new_knee) override;
    int channelKeyedKnee(Type channel_type, ushort channel_number) const override;
    void setChannelMultibandKnee(Type channel_type, ushort channel_number, ushort processor_number,
                                 int new_knee) override;
    int channelMultibandKnee(Type channel_type, ushort channel_number,
                             ushort processor_number) const override;
    // Hold and range exist only in the keyed set. There is no multiband counterpart, so code that
    // copies settings from one set to the other has to leave these two out.
    void setChannelKeyedHold(Type channel_type, ushort channel_number, float new_hold) override;
    float channelKeyedHold(Type channel_type, ushort channel_number) const override;
    void setChannelKeyedRange(Type channel_type, ushort channel_number, float new_range) override;
    float channelKeyedRange(Type channel_type, ushort channel_number) const override;

signals:
    // The bodies of the signals are generated by moc, which records parameter types as they are
    // written. Spelling out the namespace instead of using the Type alias keeps the recorded name
    // meaningful wherever a string-based connect or a meta-type lookup uses it.
    void setChannelGainRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                               float new_gain);
    // Emitting a signal that has no connection is legal and does nothing. A request left out of
    // connectRequests would therefore leave its setter without effect and without any error
    // message.
    void setChannelMuteRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                               bool set_muted);
    void setChannelSoloRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                               bool set_soloed);
    void setChannelPanBalanceRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                     float new_balance);
    void setChannelStereoRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                 bool set_stereo);
    // Passing the name by reference is compatible with crossing threads, because a queued Qt
    // connection copies its arguments before the emit returns. The caller's string need not
    // outlive the call.
    void setChannelNameRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                               const QString &new_name);
    // Carries no channel type, just like its setter, so the handler has to supply the control
    // group type itself when it looks up the channel.
    void setControlGroupChannelModeRequest(ushort channel_number,
                                           Orvenna::InterfaceControlGroupMode new_mode);
    void setChannelInputTrimRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                    float value);
    // An enum carried by a queued signal must be known to Qt's meta-type system, otherwise the
    // arguments cannot be stored for the other thread. The same holds for the other interface
    // enums used in these signals, and for any new one added.
    void setChannelInputPolarityRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                        Orvenna::InterfaceInputPolarity value);
    void setChannelInputBalanceRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                       float value);
    void setChannelInputGainTrackingRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                            bool value);
    void setChannelInputWidthRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                     float value);
    void setChannelInputDelayRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                     float value);
    void setChannelInputDelayEnabledRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                            bool value);
    void setChannelValvixBiasRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                     int value);
    void setChannelValvixDriveRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                      float value);
    void setChannelValvixEnabledRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                        bool value);
    // The socket requests name the channel and not the socket. Which socket is meant has to be
    // worked out from the channel when the request is handled, so a routing change made in the
    // meantime can alter the target.
    void setChannelInputSocketGainRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                          float value);
    void setChannelInputSocketPhantomRequest(Orvenna::InterfaceChannelType channel_type,
                                             ushort channel_number, bool value);
    void setChannelInputSocketPadRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                         bool value);
    // Belongs to setChannelInsertEnabled, although the name here reads Inset. Both the emit and
    // the connect have to use this spelling.
    void setChannelInsetEnabledRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                       Orvenna::InterfaceInsertType insert_type, bool value);
    void setChannelHighPassFilterFrequencyRequest(Orvenna::InterfaceChannelType channel_type,
                                                  ushort channel_number, float value);
    void setChannelHighPassFilterEnabledRequest(Orvenna::InterfaceChannelType channel_type,
                                                ushort channel_number, bool value);
    void setChannelLowPassFilterFrequencyRequest(Orvenna::InterfaceChannelType channel_type,
                                                 ushort channel_number, float value);
    void setChannelLowPassFilterEnabledRequest(Orvenna::InterfaceChannelType channel_type,
                                               ushort channel_number, bool value);
    void setChannelEqualiserEnabledRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                           bool value);
    // Band requests place the band number between the channel number and the value. A handler
    // needs the same order, since a swap of the two ushort arguments would still connect.
    void setChannelEqualiserBandQValueRequest(Orvenna::InterfaceChannelType channel_type,
                                              ushort channel_number, ushort band_number, float value);
    void setChannelEqualiserBandGainRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                            ushort band_number, float value);
    void setChannelEqualiserBandFrequencyRequest(Orvenna::InterfaceChannelType channel_type,
                                                 ushort channel_number, ushort band_number, float value);
    void setChannelEqualiserBandTypeRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                            ushort band_number, Orvenna::InterfaceEqualiserBandType value);
    void setChannelEqualiserBandDynamicsEnabledRequest(Orvenna::InterfaceChannelType channel_type,
                                                       ushort channel_number, ushort band_number, bool value);
    void setChannelEqualiserBandDynamicsModeRequest(Orvenna::InterfaceChannelType channel_type,
                                                    ushort channel_number, ushort band_number,
                                                    Orvenna::InterfaceEqualiserBandDynamicsMode value);
    void setChannelEqualiserBandDynamicsThresholdRequest(Orvenna::InterfaceChannelType channel_type,
                                                         ushort channel_number, ushort band_number,
                                                         float value);
    void setChannelEqualiserBandDynamicsRatioRequest(Orvenna::InterfaceChannelType channel_type,
                                                     ushort channel_number, ushort band_number, float value);
    void setChannelEqualiserBandDynamicsAttackRequest(Orvenna::InterfaceChannelType channel_type,
                                                      ushort channel_number, ushort band_number, float value);
    void setChannelEqualiserBandDynamicsReleaseRequest(Orvenna::InterfaceChannelType channel_type,
                                                       ushort channel_number, ushort band_number,
                                                       float value);
    // The only request with nothing but a channel address: there is no value to check, and the
    // handler needs no more than the channel.
    void flattenEqualiserRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number);
    void setChannelBusSendGainRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                      ushort bus_send_number, float value);
    void setChannelBusSendEnabledRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                         ushort bus_send_number, bool value);
    void setChannelBusSendBalanceRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                         ushort bus_send_number, float value);
    void setChannelMultibandModeRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                        Orvenna::InterfaceMultiBandDynamicsMode value);
    void setChannelMultibandEnabledRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                           bool value);
    void setChannelMultibandHighPassFrequencyRequest(Orvenna::InterfaceChannelType channel_type,
                                                     ushort channel_number, float value);
    void setChannelMultibandLowPassFrequencyRequest(Orvenna::InterfaceChannelType channel_type,
                                                    ushort channel_number, float value);
    void setChannelKeyedModeRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                    Orvenna::InterfaceKeyedDynamicsMode value);
    void setChannelKeyedEnabledRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                       bool value);
    void setChannelKeyedHighPassFrequencyRequest(Orvenna::InterfaceChannelType channel_type,
                                                 ushort channel_number, float value);
    void setChannelKeyedLowPassFrequencyRequest(Orvenna::InterfaceChannelType channel_type,
                                                ushort channel_number, float value);
    // The processor number has to travel with the value because the handler runs apart from the
    // setter and has only the signal's arguments to tell it which processor was meant.
    void setChannelMultibandListenRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                          ushort processor_number, bool value);
    void setChannelKeyedListenRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                      bool value);
    void setChannelMultibandThresholdRequest(Orvenna::InterfaceChannelType channel_type,
                                             ushort channel_number, ushort processor_number, float value);
    void setChannelKeyedThresholdRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                         float value);
    void setChannelMultibandAttackRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                          ushort processor_number, float value);
    void setChannelKeyedAttackRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                      float value);
    void setChannelMultibandReleaseRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                           ushort processor_number, float value);
    void setChannelKeyedReleaseRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                       float value);
    void setChannelMultibandGainRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                        ushort processor_number, float value);
    void setChannelKeyedGainRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                    float value);
    void setChannelMultibandRatioRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                         ushort processor_number, float value);
    void setChannelKeyedRatioRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                     float value);
    // Keeps the integer type of the setter. A handler that took a float would still connect
    // through Qt's function-pointer syntax, but the fraction has already gone by then.
    void setChannelMultibandKneeRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                        ushort processor_number, int value);
    void setChannelKeyedKneeRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                    int value);
    void setChannelKeyedHoldRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                    float value);
    void setChannelKeyedRangeRequest(Orvenna::InterfaceChannelType channel_type, ushort channel_number,
                                     float value);

private:
    // Each request signal to its handler in the session's thread.
    void connectRequests();

    // A plain pointer, so destroying the controller does not by itself delete the session. The
    // session has to remain valid for as long as this object uses it.
    OrvennaCore::ISession *m_session;
    // Held by value, which is why its header is included and not just forward declared. Members
    // are initialised in declaration order, so m_session is already set when this one is built;
    // swapping the two lines would break an initialiser that relies on it. Inside the const
    // getters it is const too, so they can call only its const methods.
    ChannelLookup m_lookup;
};

} // namespace Orvenna::Core
