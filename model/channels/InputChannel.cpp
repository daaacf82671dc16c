/*
 * Runs an input strip on top of the gangable one and decides which automixer mixer, if either, it
 * takes part in. That needs a card slot, a chosen mode whose mixer is enabled, and a channel that
 * is not stereo. Mode, mixer, slot and stereo changes lead to applyAutomixerEngineMode, which
 * stores the result under a mutex and, if it changed, emits it and hands it to the automixer.
 * Weights go straight from the property's signal to the automixer. Both hand-offs run on the
 * automixer's thread, directly or queued.
 */
#include "model/channels/InputChannel.h"

#include "model/blocks/IAutomixer.h"
#include "model/blocks/IInsert.h"
#include "model/channels/IAudioReceiver.h"
#include "model/meters/IMeter.h"

#include <QMetaObject>
#include <QThread>

namespace OrvennaCore {

namespace {

using Orvenna::Core::AutomixerMode;

// Origins given to the property writes below: 0 for defaults and weight resets, 1 for values taken
// over by copyFrom.
constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;

// Recalls emit from a pool thread; the queued deliveries need the types by name.
void registerAutomixerTypes()
{
    // A function-local static is initialised once, even if several threads construct channels, so
    // later calls skip the registration.
    static const bool registered = [] {
        qRegisterMetaType<Orvenna::Core::AutomixerMode>();
        qRegisterMetaType<Orvenna::Core::AutomixerDevice>();
        qRegisterMetaType<Orvenna::Core::MixerType>();
        qRegisterMetaType<Orvenna::Core::ChannelMode>();
        return true;
    }();
    (void)registered;
}

} // namespace

InputChannel::InputChannel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber,
                           IAudioReceiver *receiver, IInput *input, IValvix *valvix, IOutput *output,
                           IInsert *preInsert, IInsert *postInsert, IInsert *recordingInsert,
                           IEqualiser *equaliser, IMultiBandDynamics *multiBandDynamics,
                           IKeyedDynamics *keyedDynamics, Orvenna::Core::IPanner *panner,
                           IChannelBusSends *busSends, IChannelLoadScope *loadScope,
                           const std::shared_ptr<IGangControllerFactory> &gangControllerFactory,
                           std::shared_ptr<Orvenna::Core::IAutomixer> automixer,
                           std::shared_ptr<IMeter> automixerMeter, QObject *parent)
    : GangableChannel<IInputChannel>(consoleState, addressNumber, channelNumber, loadScope, PerSnapshot,
                                     parent, input, valvix, output, preInsert, postInsert, equaliser,
                                     multiBandDynamics, keyedDynamics, panner, busSends,
                                     gangControllerFactory),
      m_receiver(receiver), m_recordingInsert(recordingInsert), m_automixer(std::move(automixer)),
      m_automixerMeter(std::move(automixerMeter))
{
    registerAutomixerTypes();
    // The base class turns property changes into these two signals, so edits, copies and resets
    // reach the automixer without calling it themselves.
    connect(this, &IInputChannel::automixModeChanged, this, &InputChannel::updateAutomixerModeForEngine);
    connect(this, &IInputChannel::automixWeightChanged, this,
            [this](float weight) { handMemberWeightToAutomixer(weight); });
    // Without an automixer the engine mode stays MixerOff and the hand-off methods return early,
    // so there is nothing to listen to.
    if (!m_automixer)
        return;
    Orvenna::Core::IAutomixer *mixer = m_automixer.get();
    connect(mixer, &Orvenna::Core::IAutomixer::mixerAEnabledChanged, this,
            &InputChannel::updateAutomixerModeForEngine);
    connect(mixer, &Orvenna::Core::IAutomixer::mixerBEnabledChanged, this,
            &InputChannel::updateAutomixerModeForEngine);
    connect(mixer, &Orvenna::Core::IAutomixer::automixerDeviceChanged, this,
            &InputChannel::updateAutomixerModeForEngine);
    // After the engine mode above, so it resends what that decided.
    connect(mixer, &Orvenna::Core::IAutomixer::automixerDeviceChanged, this,
            &InputChannel::onAutomixerDeviceChanged);
    connect(mixer, &Orvenna::Core::IAutomixer::resetMemberWeightForMixer, this,
            &InputChannel::resetAutomixerWeightForMixer);
    connect(mixer, &Orvenna::Core::IAutomixer::resetAllMemberWeights, this,
            &InputChannel::resetAutomixerWeight);
}

InputChannel::~InputChannel() = default;

ChannelType InputChannel::channelType() const
{
    return InputChannelType;
}

ChannelType InputChannel::memberChannelType() const
{
    return InputChannelType;
}

Orvenna::Core::ChannelCopyProperties InputChannel::copyProperties() const
{
    return Orvenna::Core::ChannelCopyProperties::forInputChannel();
}

IAudioReceiver *InputChannel::receiver() const
{
    return m_receiver;
}

IInsert *InputChannel::recordingInsert() const
{
    return m_recordingInsert;
}

// Reads the atomic without taking the mutex, so it can be called from any thread, also from a slot
// of automixerActiveChanged.
bool InputChannel::automixerActive() const
{
    return m_automixerActive.load();
}

std::shared_ptr<IMeter> InputChannel::automixerMeter() const
{
    return m_automixerMeter;
}

const Orvenna::Core::ICopyableAudioReceiver *InputChannel::copyableReceiver() const
{
    return m_receiver;
}

const Orvenna::Core::ICopyableInsert *InputChannel::copyableRecordingInsert() const
{
    return m_recordingInsert;
}

AutomixerMode InputChannel::automixMode() const
{
    return automixModeProperty.value();
}

float InputChannel::automixWeight() const
{
    return automixWeightProperty.value();
}

AutomixerMode InputChannel::automixModeForEngine() const
{
    return m_automixModeForEngine.load();
}

// Changing to stereo with mode MixerA first hands MixerOff to the automixer, then switches the
// strip. Changing back to mono switches the strip first, then works out MixerA again if that mixer
// is enabled. The chosen mode property is untouched throughout, which is what makes the return
// possible.
bool InputChannel::applyStereoMode(Orvenna::Core::ChannelMode mode)
{
    if (m_automixerActive.load() && mode == Orvenna::Core::Stereo)
        applyAutomixerEngineMode(true);
    const bool changed = GangableChannel<IInputChannel>::applyStereoMode(mode);
    // The insert and receiver follow the mode read back from the strip, not the one requested, so
    // they agree with what was stored.
    const Orvenna::Core::ChannelMode stored = currentStereoMode();
    if (m_recordingInsert)
        m_recordingInsert->setStereoMode(stored);
    if (m_receiver)
        m_receiver->setStereoMode(stored);
    if (stored == Orvenna::Core::Mono && automixMode() != Orvenna::Core::MixerOff)
        applyAutomixerEngineMode(false);
    return changed;
}

void InputChannel::copyFrom(const Orvenna::Core::ICopyableChannel *source,
                            const Orvenna::Core::ChannelCopyProperties &properties,
                            Orvenna::Core::ICopyLimitReporter *reporter)
{
    // A null source, or one of this channel's own faces, leaves everything as it is.
    if (!source || isOwnFace(source))
        return;
    GangableChannel<IInputChannel>::copyFrom(source, properties, reporter);
    // A source that is not an input channel has by now given its common strip settings; the rest
    // exists only on inputs.
    const auto *inputSource = dynamic_cast<const Orvenna::Core::ICopyableInputChannel *>(source);
    if (!inputSource)
        return;
    const auto *sourceReceiver = inputSource->copyableReceiver();
    if (properties.inputReceiverFlags.any() && m_receiver && sourceReceiver)
        m_receiver->copyFrom(sourceReceiver, properties.inputReceiverFlags);
    const auto *sourceInsert = inputSource->copyableRecordingInsert();
    if (properties.thirdInsert.any() && m_recordingInsert && sourceInsert)
        m_recordingInsert->copyFrom(sourceInsert, properties.thirdInsert);
    // Both values go through the properties, so the usual signals decide the engine mode again for
    // this channel; the source's engine mode is not copied.
    if (properties.automixer) {
        automixModeProperty.set(inputSource->automixMode(), false, CopyOrigin);
        automixWeightProperty.set(inputSource->automixWeight(), false, CopyOrigin);
    }
}

void InputChannel::setDefaults()
{
    GangableChannel<IInputChannel>::setDefaults();
    // MixerOff as the chosen mode makes the engine mode MixerOff too, so a reset channel leaves
    // the automixer.
    automixModeProperty.set(Orvenna::Core::MixerOff, false, EditOrigin);
    automixWeightProperty.set(0.0f, false, EditOrigin);
}

Orvenna::Core::ChannelMode InputChannel::defaultStereoMode() const
{
    return Orvenna::Core::Mono;
}

QString InputChannel::defaultName() const
{
    // Uses the channel number, not the address number: channel 7 becomes "Input 7".
    return QStringLiteral("Input %1").arg(channelNumber());
}

// A stereo channel never takes part in the automixer.
void InputChannel::updateAutomixerModeForEngine()
{
    applyAutomixerEngineMode(currentStereoMode() == Orvenna::Core::Stereo);
}

void InputChannel::resetAutomixerWeightForMixer(Orvenna::Core::MixerType mixer)
{
    // Compares the chosen mode, not the engine mode, so a channel on MixerA is reset with mixer A
    // even while that mixer is disabled. A reset of mixer B leaves its weight alone.
    const AutomixerMode mode = automixMode();
    if ((mixer == Orvenna::Core::AutomixerA && mode == Orvenna::Core::MixerA) ||
        (mixer == Orvenna::Core::AutomixerB && mode == Orvenna::Core::MixerB))
        resetAutomixerWeight();
}

void InputChannel::resetAutomixerWeight()
{
    automixWeightProperty.set(0.0f, false, EditOrigin);
}

// A newly chosen card slot gets the member's whole state.
void InputChannel::onAutomixerDeviceChanged()
{
    if (!m_automixer)
        return;
    // Going from one card slot to another usually leaves the target at, say, MixerA, so
    // applyAutomixerEngineMode sees no change and sends nothing. The stored mode is therefore sent
    // again here, with the new device.
    const AutomixerMode mode = m_automixModeForEngine.load();
    if (mode == Orvenna::Core::MixerOff) {
        handMemberModeToAutomixer(Orvenna::Core::MixerOff);
        return;
    }
    emit automixModeForEngineChanged(mode, m_automixer->automixerDevice());
    handMemberModeToAutomixer(mode);
    handMemberWeightToAutomixer(automixWeight());
}

// The one rule for the channel's automixer state.
void InputChannel::applyAutomixerEngineMode(bool off)
{
    AutomixerMode target = Orvenna::Core::MixerOff;
    Orvenna::Core::AutomixerDevice device = Orvenna::Core::NoAutomixerDevice;
    bool activeChanged = false;
    bool targetChanged = false;
    {
        // Reading the inputs and storing both results form one step; otherwise two threads could
        // leave the active flag and the engine mode from different decisions.
        std::lock_guard<std::mutex> lock(m_automixerMutex);
        if (m_automixer)
            device = m_automixer->automixerDevice();
        // The device stays NoAutomixerDevice when there is no automixer, so this test also guards
        // the dereferences below.
        if (!off && device != Orvenna::Core::NoAutomixerDevice) {
            const AutomixerMode mode = automixMode();
            if (mode == Orvenna::Core::MixerA && m_automixer->mixerAEnabledProperty.value())
                target = Orvenna::Core::MixerA;
            else if (mode == Orvenna::Core::MixerB && m_automixer->mixerBEnabledProperty.value())
                target = Orvenna::Core::MixerB;
        }
        const bool active = target != Orvenna::Core::MixerOff;
        // exchange returns the previous value, so each flag tells whether this call made the
        // change. From MixerA to MixerB the channel stays active and only targetChanged is set.
        activeChanged = m_automixerActive.exchange(active) != active;
        targetChanged = m_automixModeForEngine.exchange(target) != target;
    }
    // Signals go out after the lock is released: a directly connected slot may come back into this
    // method, and std::mutex is not recursive.
    if (activeChanged)
        emit automixerActiveChanged();
    if (!targetChanged)
        return;
    emit automixModeForEngineChanged(target, device);
    handMemberModeToAutomixer(target);
}

// The automixer talks to its card slot on its own thread.
void InputChannel::handMemberModeToAutomixer(AutomixerMode mode)
{
    if (!m_automixer)
        return;
    // Read before queueing, so the queued call uses a plain copy and never touches this channel,
    // which may be gone by then.
    const quint16 member = addressNumber();
    if (QThread::currentThread() == m_automixer->thread()) {
        m_automixer->setMemberMode(member, mode);
        return;
    }
    // The weak pointer keeps a waiting call from prolonging the automixer's life; lock() then
    // holds it for the duration of the call.
    std::weak_ptr<Orvenna::Core::IAutomixer> weak = m_automixer;
    QMetaObject::invokeMethod(
        m_automixer.get(),
        [weak, member, mode] {
            if (const auto mixer = weak.lock())
                mixer->setMemberMode(member, mode);
        },
        Qt::QueuedConnection);
}

// The weight is handed over whatever the engine mode is, so a change made while the channel is out
// of the automixer is passed on too.
void InputChannel::handMemberWeightToAutomixer(float weight)
{
    if (!m_automixer)
        return;
    const quint16 member = addressNumber();
    if (QThread::currentThread() == m_automixer->thread()) {
        m_automixer->setMemberWeight(member, weight);
        return;
    }
    std::weak_ptr<Orvenna::Core::IAutomixer> weak = m_automixer;
    QMetaObject::invokeMethod(
        m_automixer.get(),
        [weak, member, weight] {
            if (const auto mixer = weak.lock())
                mixer->setMemberWeight(member, weight);
        },
        Qt::QueuedConnection);
}

} // namespace OrvennaCore
