#pragma once

#include "model/channels/GangableChannel.h"
#include "model/channels/IInputChannel.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace Orvenna::Core {
class IAutomixer;
}

namespace OrvennaCore {

// A channel strip fed by input sockets. Besides the gangable strip it holds the recording
// insert and the receiver, and decides whether it takes part in the automixer.
class InputChannel : public GangableChannel<IInputChannel>
{
    Q_OBJECT
public:
    InputChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber,
                 IAudioReceiver *receiver, IInput *input, IValvix *valvix, IOutput *output,
                 IInsert *preInsert, IInsert *postInsert, IInsert *recordingInsert, IEqualiser *equaliser,
                 IMultiBandDynamics *multiBandDynamics, IKeyedDynamics *keyedDynamics,
                 Orvenna::Core::IPanner *panner, IChannelBusSends *busSends, IChannelLoadScope *loadScope,
                 const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                 std::shared_ptr<Orvenna::Core::IAutomixer> automixer, std::shared_ptr<IMeter> automixerMeter,
                 QObject *parent = nullptr);
    ~InputChannel() override;

    ChannelType channelType() const override;
    ChannelType memberChannelType() const override;
    Orvenna::Core::ChannelCopyProperties copyProperties() const override;

    IAudioReceiver *receiver() const override;
    IInsert *recordingInsert() const override;
    bool automixerActive() const override;
    std::shared_ptr<IMeter> automixerMeter() const override;

    const Orvenna::Core::ICopyableAudioReceiver *copyableReceiver() const override;
    const Orvenna::Core::ICopyableInsert *copyableRecordingInsert() const override;
    Orvenna::Core::AutomixerMode automixMode() const override;
    float automixWeight() const override;

    // The mode last handed to the automixer.
    Orvenna::Core::AutomixerMode automixModeForEngine() const;

    // A stereo channel leaves the automixer first; one made mono rejoins it.
    bool applyStereoMode(Orvenna::Core::ChannelMode mode) override;
    void copyFrom(const Orvenna::Core::ICopyableChannel *source,
                  const Orvenna::Core::ChannelCopyProperties &properties,
                  Orvenna::Core::ICopyLimitReporter *reporter) override;
    void setDefaults() override;

    Orvenna::Core::ChannelMode defaultStereoMode() const override;
    QString defaultName() const override;

public slots:
    void updateAutomixerModeForEngine();
    void resetAutomixerWeightForMixer(Orvenna::Core::MixerType mixer);
    void resetAutomixerWeight();
    void onAutomixerDeviceChanged();

private:
    void applyAutomixerEngineMode(bool off);
    void handMemberModeToAutomixer(Orvenna::Core::AutomixerMode mode);
    void handMemberWeightToAutomixer(float weight);

    IAudioReceiver *const m_receiver;
    IInsert *const m_recordingInsert;
    const std::shared_ptr<Orvenna::Core::IAutomixer> m_automixer;
    const std::shared_ptr<IMeter> m_automixerMeter;
    // Recalls change the mode and the stereo mode from a pool thread: one decision at a time.
    std::mutex m_automixerMutex;
    std::atomic<Orvenna::Core::AutomixerMode> m_automixModeForEngine{Orvenna::Core::MixerOff};
    std::atomic<bool> m_automixerActive{false};
};

} // namespace OrvennaCore
