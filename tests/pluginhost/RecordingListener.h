/*
 * Turns listener callbacks into text lines that a test can compare. The overrides pass a label and
 * their arguments to CallRecord::note, which builds one line, adds the calling thread's name and
 * appends it to a list under a mutex. Callbacks may thus arrive on one thread while a test reads
 * or empties the list on another. The two listeners differ in isListening: RecordingInputListener
 * is constantly on, while RecordingListener has a switch that can be turned at run time. A test
 * has to match the label given to note, which is often shorter than the method's name.
 */
#pragma once

// A plug-in's listener that notes every callback as "<callback> <arguments>@<thread name>".

#include "pluginhost/interface/IConsoleListeners.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <mutex>

namespace PluginHostTest {

// Notes calls with their arguments and thread.
class CallRecord
{
public:
    // Hands out a copy taken under the lock, so the caller can walk it while further callbacks are
    // being noted; lines added later do not show up in it.
    QStringList calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    // A callback still under way on another thread may add its line after this, so let that thread
    // finish first where the next check expects an exact list.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.clear();
    }

protected:
    // The overloads fix how each argument type is written. A string goes in as it is, without
    // quotes, so a name with spaces looks like several arguments, and an empty one leaves just the
    // space before the @.
    static QString text(const QString &value) { return value; }
    // As a plain function this wins over the template for a bool, which would otherwise be written
    // as 1 or 0.
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    // Six significant digits, the default of QString::number, hide the rounding of the float: 0.7f
    // is about 0.69999999 as a double but is written as 0.7. From a million on the exponent form
    // appears, so 1000000.0f gives 1e+06.
    static QString text(float value) { return QString::number(double(value)); }
    // Takes the integers, such as int and ushort. The listeners cast their enums to int first, so
    // those are written as numbers.
    template <typename Number> static QString text(Number value) { return QString::number(value); }

    // Writes one line per call: the label "trim" with 0, 3 and -6.5f on PluginThread gives "trim 0
    // 3 -6.5@PluginThread". Without values the fold adds nothing, which leaves a line like
    // "sessionLoadStarted@GuiThread".
    template <typename... Values> void note(const char *callback, const Values &...values)
    {
        // The fold below runs from left to right, so the values stand in the order in which they
        // were passed, each after one space.
        QString line = QString::fromLatin1(callback);
        ((line += QLatin1Char(' ') + text(values)), ...);
        // This is the object name of the thread making the call; a thread that was given none ends
        // the line with a bare @.
        line += QLatin1Char('@') + QThread::currentThread()->objectName();
        // The line is a local until here, so the lock has to cover only the append.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls << line;
    }

private:
    // A standard mutex, which thread checkers see, unlike Qt's.
    mutable std::mutex m_mutex;
    // Guarded by m_mutex. The lines stand in the order in which the calling threads got the lock.
    QStringList m_calls;
};

// Notes input callbacks under the method's name without its leading channelInput or channel and
// its trailing Changed, followed by channel type, number and value. One label can begin another,
// so search for "delay " with its space where delayEnabled must not match.
class RecordingInputListener : public CallRecord, public Orvenna::IChannelInputListener
{
public:
    using T = Orvenna::InterfaceChannelType;
    bool isListening() const override { return true; }
    void channelInputTrimChanged(T t, ushort n, float v) override { note("trim", int(t), n, v); }
    void channelInputPolarityChanged(T t, ushort n, Orvenna::InterfaceInputPolarity v) override
    {
        // The cast writes the enum's number, so an expected line needs that number and not the
        // enumerator's name.
        note("polarity", int(t), n, int(v));
    }
    void channelInputBalanceChanged(T t, ushort n, float v) override { note("balance", int(t), n, v); }
    void channelInputGainTrackingChanged(T t, ushort n, bool v) override
    {
        note("gainTracking", int(t), n, v);
    }
    void channelInputWidthChanged(T t, ushort n, float v) override { note("width", int(t), n, v); }
    void channelInputSocketGainChanged(T t, ushort n, float v) override { note("socketGain", int(t), n, v); }
    void channelInputSocketPhantomChanged(T t, ushort n, bool v) override
    {
        note("socketPhantom", int(t), n, v);
    }
    void channelInputSocketPadChanged(T t, ushort n, bool v) override { note("socketPad", int(t), n, v); }
    void channelValvixBiasChanged(T t, ushort n, int v) override { note("valvixBias", int(t), n, v); }
    void channelValvixDriveChanged(T t, ushort n, float v) override { note("valvixDrive", int(t), n, v); }
    void channelValvixEnabledChanged(T t, ushort n, bool v) override { note("valvixEnabled", int(t), n, v); }
    void channelInputDelayChanged(T t, ushort n, float v) override { note("delay", int(t), n, v); }
    void channelInputDelayEnabledChanged(T t, ushort n, bool v) override
    {
        note("delayEnabled", int(t), n, v);
    }
};

// One object behind six listener interfaces, so their callbacks share a single list and their
// order across interfaces can be checked. Session, snapshot and general channel callbacks are
// noted under the full method name, equaliser, dynamics and send callbacks under short labels.
class RecordingListener : public CallRecord,
                          public Orvenna::ISessionListener,
                          public Orvenna::ISnapshotListener,
                          public Orvenna::IChannelListener,
                          public Orvenna::IChannelEqualiserListener,
                          public Orvenna::IChannelDynamicsListener,
                          public Orvenna::IChannelBusSendListener
{
public:
    using T = Orvenna::InterfaceChannelType;

    // Atomic, so that one thread can flip it while another asks isListening. It changes only that
    // answer: a callback that arrives while it is false is still noted, so a test can see whether
    // a caller respected it.
    std::atomic<bool> listening{true};

    // This one function overrides isListening for each base that declares it, so the interfaces
    // cannot be switched off one by one.
    bool isListening() const override { return listening.load(); }

    void sessionLoadStarted() override { note("sessionLoadStarted"); }
    void sessionLoadFinished() override { note("sessionLoadFinished"); }
    void sessionNameChanged(const QString &name) override { note("sessionNameChanged", name); }
    void sessionFileUrlChanged(const QString &url) override { note("sessionFileUrlChanged", url); }
    // The next two labels begin with this one, so a search for busModeChanged finds all three;
    // with the @ behind it, it finds this one alone.
    void busModeChanged() override { note("busModeChanged"); }
    void busModeChangedToGroup() override { note("busModeChangedToGroup"); }
    void busModeChangedToAux() override { note("busModeChangedToAux"); }

    // The state comes before the number: a finished load of snapshot 4 gives
    // "snapshotLoadStateChanged true 4".
    void snapshotLoadStateChanged(bool finished, ushort number) override
    {
        note("snapshotLoadStateChanged", finished, number);
    }
    void snapshotNumberingChanged() override { note("snapshotNumberingChanged"); }
    void snapshotCreated(ushort number) override { note("snapshotCreated", number); }
    void snapshotDeleted(ushort number) override { note("snapshotDeleted", number); }
    void snapshotUpdated(ushort number) override { note("snapshotUpdated", number); }
    void snapshotRenamed(ushort number) override { note("snapshotRenamed", number); }

    void channelGainChanged(T t, ushort n, float v) override { note("channelGainChanged", int(t), n, v); }
    void channelTotalGainChanged(T t, ushort n, float v) override
    {
        note("channelTotalGainChanged", int(t), n, v);
    }
    void channelMuteChanged(T t, ushort n, bool v) override { note("channelMuteChanged", int(t), n, v); }
    void channelSoloChanged(T t, ushort n, bool v) override { note("channelSoloChanged", int(t), n, v); }
    void channelStereoChanged(T t, ushort n, bool v) override { note("channelStereoChanged", int(t), n, v); }
    void channelNameChanged(T t, ushort n, const QString &v) override
    {
        note("channelNameChanged", int(t), n, v);
    }
    void channelPanBalanceChanged(T t, ushort n, float v) override
    {
        note("channelPanBalanceChanged", int(t), n, v);
    }
    void channelControlGroupMuteChanged(T t, ushort n, bool v) override
    {
        note("channelControlGroupMuteChanged", int(t), n, v);
    }
    void channelControlGroupGainChanged(T t, ushort n, float v) override
    {
        note("channelControlGroupGainChanged", int(t), n, v);
    }
    // There is no channel type here, so the number follows the label directly, as in
    // "controlGroupChannelModeChanged 2 1".
    void controlGroupChannelModeChanged(ushort n, Orvenna::InterfaceControlGroupMode mode) override
    {
        note("controlGroupChannelModeChanged", n, int(mode));
    }

    // The pass filter lines carry no band index, unlike the band lines further down.
    void channelHighPassFilterEnabledChanged(T t, ushort n, bool v) override
    {
        note("hpfEnabled", int(t), n, v);
    }
    void channelHighPassFilterFrequencyChanged(T t, ushort n, float v) override
    {
        note("hpfFrequency", int(t), n, v);
    }
    void channelLowPassFilterEnabledChanged(T t, ushort n, bool v) override
    {
        note("lpfEnabled", int(t), n, v);
    }
    void channelLowPassFilterFrequencyChanged(T t, ushort n, float v) override
    {
        note("lpfFrequency", int(t), n, v);
    }
    void channelEqualiserEnabledChanged(T t, ushort n, bool v) override { note("eqEnabled", int(t), n, v); }
    // The band index stands between channel number and value: with channel type 0, channel 3, band
    // 1 and a value of 0.7 the line is "bandQ 0 3 1 0.7".
    void channelEqualiserBandQValueChanged(T t, ushort n, ushort b, float v) override
    {
        note("bandQ", int(t), n, b, v);
    }
    // The label multibandGain contains this one, so a search for the bare bandGain finds those
    // lines too; match from the start of the line to keep them apart.
    void channelEqualiserBandGainChanged(T t, ushort n, ushort b, float v) override
    {
        note("bandGain", int(t), n, b, v);
    }
    // An int here but a float for the pass filters; a whole number such as 1000 reads the same
    // either way.
    void channelEqualiserBandFrequencyChanged(T t, ushort n, ushort b, int v) override
    {
        note("bandFrequency", int(t), n, b, v);
    }
    void channelEqualiserBandTypeChanged(T t, ushort n, ushort b,
                                         Orvenna::InterfaceEqualiserBandType v) override
    {
        note("bandType", int(t), n, b, int(v));
    }
    void channelEqualiserBandDynamicsEnabledChanged(T t, ushort n, ushort b, bool v) override
    {
        note("bandDynamicsEnabled", int(t), n, b, v);
    }
    void channelEqualiserBandDynamicsThresholdChanged(T t, ushort n, ushort b, float v) override
    {
        note("bandDynamicsThreshold", int(t), n, b, v);
    }
    void channelEqualiserBandDynamicsModeChanged(T t, ushort n, ushort b,
                                                 Orvenna::InterfaceEqualiserBandDynamicsMode v) override
    {
        note("bandDynamicsMode", int(t), n, b, int(v));
    }
    void channelEqualiserBandDynamicsRatioChanged(T t, ushort n, ushort b, float v) override
    {
        note("bandDynamicsRatio", int(t), n, b, v);
    }
    void channelEqualiserBandDynamicsAttackChanged(T t, ushort n, ushort b, float v) override
    {
        note("bandDynamicsAttack", int(t), n, b, v);
    }
    void channelEqualiserBandDynamicsReleaseChanged(T t, ushort n, ushort b, float v) override
    {
        note("bandDynamicsRelease", int(t), n, b, v);
    }

    void channelMultibandModeChanged(T t, ushort n, Orvenna::InterfaceMultiBandDynamicsMode v) override
    {
        note("multibandMode", int(t), n, int(v));
    }
    void channelMultibandEnabledChanged(T t, ushort n, bool v) override
    {
        note("multibandEnabled", int(t), n, v);
    }
    void channelMultibandHighPassFrequencyChanged(T t, ushort n, float v) override
    {
        note("multibandHpf", int(t), n, v);
    }
    void channelMultibandLowPassFrequencyChanged(T t, ushort n, float v) override
    {
        note("multibandLpf", int(t), n, v);
    }
    void channelKeyedModeChanged(T t, ushort n, Orvenna::InterfaceKeyedDynamicsMode v) override
    {
        note("keyedMode", int(t), n, int(v));
    }
    void channelKeyedEnabledChanged(T t, ushort n, bool v) override { note("keyedEnabled", int(t), n, v); }
    void channelKeyedHighPassFrequencyChanged(T t, ushort n, float v) override
    {
        note("keyedHpf", int(t), n, v);
    }
    void channelKeyedLowPassFrequencyChanged(T t, ushort n, float v) override
    {
        note("keyedLpf", int(t), n, v);
    }
    // The multiband lines from here on have a further index p before the value and the keyed ones
    // have not, so compare "multibandThreshold 0 3 1 -20" with "keyedThreshold 0 3 -20".
    void channelMultibandThresholdChanged(T t, ushort n, ushort p, float v) override
    {
        note("multibandThreshold", int(t), n, p, v);
    }
    void channelKeyedThresholdChanged(T t, ushort n, float v) override
    {
        note("keyedThreshold", int(t), n, v);
    }
    void channelMultibandAttackChanged(T t, ushort n, ushort p, float v) override
    {
        note("multibandAttack", int(t), n, p, v);
    }
    void channelKeyedAttackChanged(T t, ushort n, float v) override { note("keyedAttack", int(t), n, v); }
    void channelMultibandReleaseChanged(T t, ushort n, ushort p, float v) override
    {
        note("multibandRelease", int(t), n, p, v);
    }
    void channelKeyedReleaseChanged(T t, ushort n, float v) override { note("keyedRelease", int(t), n, v); }
    void channelMultibandGainChanged(T t, ushort n, ushort p, float v) override
    {
        note("multibandGain", int(t), n, p, v);
    }
    void channelKeyedGainChanged(T t, ushort n, float v) override { note("keyedGain", int(t), n, v); }
    void channelMultibandRatioChanged(T t, ushort n, ushort p, float v) override
    {
        note("multibandRatio", int(t), n, p, v);
    }
    void channelKeyedRatioChanged(T t, ushort n, float v) override { note("keyedRatio", int(t), n, v); }
    void channelMultibandKneeChanged(T t, ushort n, ushort p, int v) override
    {
        note("multibandKnee", int(t), n, p, v);
    }
    void channelKeyedKneeChanged(T t, ushort n, int v) override { note("keyedKnee", int(t), n, v); }
    void channelMultibandHoldChanged(T t, ushort n, ushort p, float v) override
    {
        note("multibandHold", int(t), n, p, v);
    }
    void channelKeyedHoldChanged(T t, ushort n, float v) override { note("keyedHold", int(t), n, v); }
    void channelMultibandRangeChanged(T t, ushort n, ushort p, float v) override
    {
        note("multibandRange", int(t), n, p, v);
    }
    void channelKeyedRangeChanged(T t, ushort n, float v) override { note("keyedRange", int(t), n, v); }
    void channelMultibandListenChanged(T t, ushort n, ushort p, bool v) override
    {
        note("multibandListen", int(t), n, p, v);
    }
    void channelKeyedListenChanged(T t, ushort n, bool v) override { note("keyedListen", int(t), n, v); }

    // The send type stands between bus and value, so enabling a send of type 1 to bus 2 gives
    // "sendEnabled 0 3 2 1 true".
    void channelBusSendEnabledChanged(T t, ushort n, ushort bus, Orvenna::InterfaceBusSendType type,
                                      bool v) override
    {
        note("sendEnabled", int(t), n, bus, int(type), v);
    }
    // Gain and balance have no send type, so the value follows the bus: "sendGain 0 3 2 -6".
    void channelBusSendGainChanged(T t, ushort n, ushort bus, float v) override
    {
        note("sendGain", int(t), n, bus, v);
    }
    void channelBusSendBalanceChanged(T t, ushort n, ushort bus, float v) override
    {
        note("sendBalance", int(t), n, bus, v);
    }
};

} // namespace PluginHostTest
