/*
 * Translates changes in the console's core model into numbered messages for the audio engine,
 * emitted through the consoleMessagePending and meterMessagePending signals. Each connect method
 * takes one model object and registers lambdas on its change signals, nearly all through the
 * shared m_changes batch; a lambda builds the message from an address, a block, a sub-index, a
 * parameter number and the value. Methods for composite objects call those for their parts, so a
 * channel also connects its panner and an equaliser its filters. The connect methods emit nothing
 * outside these lambdas, so connecting an object does not by itself announce its current state.
 * Stereo mode and effect type are observed as properties instead, with a guard on the connector's
 * lifetime.
 */
#include "engine/CoreEngineConnector.h"

#include "engine/ICoreEngineTypeConvertor.h"

#include "assembly/console/IMeterPreferences.h"
#include "assembly/session/ISession.h"

#include "model/blocks/IChannelBusSend.h"
#include "model/blocks/IDynamicsProcessor.h"
#include "model/blocks/IEqualiser.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "model/blocks/IInput.h"
#include "model/blocks/IInsert.h"
#include "model/blocks/IKeyedDynamics.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/IMatrixInput.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IOutput.h"
#include "model/blocks/IPanner.h"
#include "model/blocks/IPassband.h"
#include "model/blocks/IValvix.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/IInputChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/effects/IChorusFx.h"
#include "model/effects/IDelayFx.h"
#include "model/effects/IEffect.h"
#include "model/effects/IEnhancerFx.h"
#include "model/effects/IFlangerFx.h"
#include "model/effects/IPhaserFx.h"
#include "model/effects/IReverbFx.h"
#include "model/effects/IStereoThickenFx.h"
#include "model/effects/ITenTapDelayFx.h"
#include "model/io/ISamplerateSource.h"
#include "model/property/ValueChangeObservers.h"

#include <QPointer>

#include <cmath>

using namespace OrvennaCore;
using EMS::ConsoleMessage;
using Orvenna::Common::FunctionWrapperObserver;

namespace UserInterface {

namespace {

// Engine-side channel types carried by channel messages.
enum EngineChannelType : int
{
    // The numbers go into messages as they stand and skip 3, so closing the gap or reordering the
    // entries would address different channels in the engine.
    InputEngineChannel = 1,
    BusEngineChannel = 2,
    MatrixEngineChannel = 4,
    SoloEngineChannel = 5,
};

// Processing blocks of a channel message.
enum ChannelBlock : quint32
{
    // This enumerator has the same name as its enum and hides it, so a plain ChannelBlock in the
    // code below is the value 0 and not the type. It marks messages about the channel as a whole,
    // such as stereo mode, bus mode or processing order.
    ChannelBlock = 0,
    InputBlock = 1,
    FiltersBlock = 2,
    DelayBlock = 3,
    TubeBlock = 4,
    EqualiserBlock = 5,
    DynamicsBlock = 6,
    InsertBlock = 7,
    BusSendBlock = 8,
    PanBlock = 9,
    FaderBlock = 10,
    OutputBlock = 11,
};

// Maps the model's channel type to the number the engine uses. A type without a case of its own
// falls back to the input type, so a new kind of channel needs a case here or its messages would
// be addressed to an input channel of the same number.
int engineChannelType(int channelType)
{
    switch (channelType) {
    case BusChannelType:
        return BusEngineChannel;
    case MatrixChannelType:
        return MatrixEngineChannel;
    case SoloChannelType:
        return SoloEngineChannel;
    default:
        return InputEngineChannel;
    }
}

// The engine's code of a dynamics processor role; -1 for none, which is not sent.
int engineProcessorCode(int processorType)
{
    switch (processorType) {
    case OffProcessor:
        return -1;
    // The three bands share one code. Which band is meant shows in the message's sub-index, which
    // connectDynamicsProcessorSignals takes from the processor's bandIndex().
    case FirstBandProcessor:
    case SecondBandProcessor:
    case ThirdBandProcessor:
        return 4;
    case DeEsserProcessor:
        return 5;
    case DuckerProcessor:
        return 2;
    case GateProcessor:
        return 1;
    // Zero is a real code that gets sent, unlike the -1 above, so callers have to test for a
    // negative result and not for a false one.
    default:
        return 0;
    }
}

// Gives the engine's number for the shape of an equaliser band. The two shelves have their own
// codes and every other shape is sent as 1.
int engineBandType(int bandType)
{
    switch (bandType) {
    case LowShelfBand:
        return 3;
    case HighShelfBand:
        return 4;
    default:
        return 1;
    }
}

// The core programmes whose changes a parameter set sends.
struct ProgrammeRange
{
    // Both ends belong to the range: the check in connectEffectParameterSignals drops a change
    // only when the type lies below first or above last.
    int first;
    int last;
};

// A range relies on the numeric order of the effect types: whatever lies between its two ends
// counts as a member. A programme added to the enumeration must therefore land inside the range of
// the parameter set it uses, and outside the others.
constexpr ProgrammeRange reverbProgrammes{LargeHall, KickAmbience};
constexpr ProgrammeRange delayProgrammes{StereoDelay, StudioDelay};
// A set with a single programme has equal ends, so the range check becomes a plain test for
// equality.
constexpr ProgrammeRange enhancerProgrammes{Enhancer, Enhancer};
constexpr ProgrammeRange chorusProgrammes{GuitarChorus, VocalChorus};
constexpr ProgrammeRange flangerProgrammes{Flanger, Flanger};
constexpr ProgrammeRange phaserProgrammes{Phaser, Phaser};
constexpr ProgrammeRange stereoThickenProgrammes{StereoThicken, StereoThicken};
constexpr ProgrammeRange tenTapDelayProgrammes{TenTapDelay, TenTapDelay};

} // namespace

// The convertor is first used when an effect slot changes its type, long after construction, so it
// must still be valid whenever that happens.
CoreEngineConnector::CoreEngineConnector(ICoreEngineTypeConvertor *typeConvertor, QObject *parent)
    : QObject(parent), m_typeConvertor(typeConvertor),
      m_changes(new Orvenna::Core::QueuedCallBatch(this, Orvenna::Core::QueuedCallBatch::threadQueue()))
{}

// Connects the settings that belong to the whole session and not to a channel: the sample rate,
// sent as a system message, and the meter ballistics, sent through their own signal. Either source
// may be absent; a missing sample rate source does not stop the meter preferences from being
// connected.
void CoreEngineConnector::connectSessionSignals(ISession *session)
{
    if (const auto source = session->samplerateSource()) {
        m_changes->relayAcross(source.get(), &Orvenna::Core::ISamplerateSource::sampleRateChanged, this,
                               [this](Orvenna::Core::SampleRate rate) {
                                   // The rate passes through int on its way to float, so the
                                   // message carries a whole number in floating-point form.
                                   emit consoleMessagePending(
                                       ConsoleMessage::systemMessage(9, float(int(rate))));
                               });
    }
    const auto preferences = session->meterPreferences();
    if (!preferences)
        return;
    using Orvenna::Core::IMeterPreferences;
    // Builds the handler for one meter setting. The returned lambda holds its own copies of the
    // connector pointer and the message type, so it stays usable after this local helper has gone
    // out of scope. A new meter setting needs just one more relay with its message type.
    const auto meter = [this](EMS::MeterMessageType type) {
        return [this, type](float value) { emit meterMessagePending(type, value); };
    };
    m_changes->relayAcross(preferences.get(), &IMeterPreferences::updateIntervalChanged, this,
                           meter(EMS::MeterUpdateRate));
    m_changes->relayAcross(preferences.get(), &IMeterPreferences::attackChanged, this,
                           meter(EMS::MeterAttack));
    m_changes->relayAcross(preferences.get(), &IMeterPreferences::releaseChanged, this,
                           meter(EMS::MeterRelease));
    m_changes->relayAcross(preferences.get(), &IMeterPreferences::peakHoldChanged, this,
                           meter(EMS::MeterPeakHold));
    m_changes->relayAcross(preferences.get(), &IMeterPreferences::oversTimeoutChanged, this,
                           meter(EMS::MeterOversTimeout));
}

// Channels and strip blocks.

void CoreEngineConnector::connectChannelSignals(IAudioChannel *channel)
{
    // The address and the engine type are read once and copied into the lambdas, so the fader,
    // stereo mode and processing order messages keep the address the channel had when it was
    // connected. Several other methods here read the address anew for each message.
    const quint16 number = channel->addressNumber();
    const int engineType = engineChannelType(channel->channelType());
    // The common form for fader messages. The value is a QVariant so that gains and switches can
    // share one helper, and the type of the argument decides what the message holds: a float for
    // the gain, a bool for mute and solo.
    const auto fader = [this, number, engineType](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(
            ConsoleMessage::channelMessage(number, engineType, FaderBlock, 0, parameter, value));
    };

    // The property may outlive the connector; the guard keeps a late change from reaching it.
    const QPointer<CoreEngineConnector> connector(this);
    // The lambda emits directly and does not pass through m_changes, so this message goes out
    // during the observer call itself. It captures the guarded pointer instead of this, and must
    // go on doing so, because a raw pointer could not tell that the connector has been destroyed.
    channel->stereoModeProperty.addObserver(new FunctionWrapperObserver<Orvenna::Core::ChannelMode>(
        [connector, number, engineType](const Orvenna::Core::ChannelMode &mode) {
            if (connector)
                emit connector->consoleMessagePending(
                    ConsoleMessage::channelMessage(number, engineType, ChannelBlock, 0, 201, int(mode)));
        }));

    m_changes->relayAcross(channel, &IChannel::totalGainChanged, this,
                           [fader](float gain) { fader(33, gain); });
    // The mute state is read from the channel when the lambda runs, not taken from the signal. The
    // message therefore shows the state at that moment, and the channel has to exist by then.
    m_changes->relayAcross(channel, &IChannel::totalMuteEnabledChanged, this,
                           [fader, channel] { fader(34, channel->totalMuteEnabled()); });
    // Each solo bus has its own parameter, 186 for the first and 187 for the second. The target is
    // looked up at the time of the change: with BothSoloBuses a press of solo sends 186 and then
    // 187, with SecondSoloBus just 187, and with a target that is none of the three nothing is
    // sent.
    m_changes->relayAcross(channel, &ISoloable::soloedChanged, this, [fader, channel](bool soloed) {
        const SoloBusType target = channel->soloTargetBus();
        if (target == FirstSoloBus || target == BothSoloBuses)
            fader(186, soloed);
        if (target == SecondSoloBus || target == BothSoloBuses)
            fader(187, soloed);
    });
    // The order is reduced to a switch: true when dynamics come first, false for any other order.
    m_changes->relayAcross(channel, &IAudioChannel::eqDynamicsOrderChanged, this,
                           [this, number, engineType](Orvenna::Core::EqDynamicsOrder order) {
                               emit consoleMessagePending(
                                   ConsoleMessage::channelMessage(number, engineType, ChannelBlock, 0, 202,
                                                                  order == Orvenna::Core::DynamicsFirst));
                           });

    // The channel's own panner uses block 9 with sub-index 0. A channel without a panner is fine
    // here, since the callee returns at once on null.
    connectPannerSignals(channel->panner(), number, PanBlock, 0);
}

// Serves both a channel's main panner and the panner of a bus send. The caller chooses the block
// and the sub-index, so the same parameter 35 reaches a different place: block 9, sub-index 0 for
// the channel, or block 8 with the bus number for a send. The channel number is fixed at
// connection, while the engine type comes from the panner itself.
void CoreEngineConnector::connectPannerSignals(Orvenna::Core::IPanner *panner, quint16 channelNumber,
                                               quint32 type, quint8 subIndex)
{
    if (!panner)
        return;
    using Orvenna::Core::IPanner;
    const int engineType = engineChannelType(panner->channelType());
    const auto pan = [this, channelNumber, engineType, type, subIndex](quint8 parameter, float value) {
        emit consoleMessagePending(
            ConsoleMessage::channelMessage(channelNumber, engineType, type, subIndex, parameter, value));
    };
    m_changes->relayAcross(panner, &IPanner::balanceChanged, this,
                           [pan](float balance) { pan(35, balance); });
    // The remaining two parameters exist just for the main panner of an input channel. For
    // example, an input's send to bus 3 has the right channel type but arrives with BusSendBlock,
    // so it stops here and sends balance alone.
    if (panner->channelType() != InputChannelType || type != PanBlock)
        return;
    m_changes->relayAcross(panner, &IPanner::lcrBlendChanged, this, [pan](float blend) { pan(183, blend); });
    m_changes->relayAcross(panner, &IPanner::lrmSendGainChanged, this, [pan](float gain) { pan(227, gain); });
}

// Adds the bus mode to what each audio channel sends. The mode is tested at connection time, so a
// bus that is neither aux nor group at that moment gets the common channel messages but no relay
// for mode changes.
void CoreEngineConnector::connectBusChannelSignals(IBusChannel *channel)
{
    connectChannelSignals(channel);
    const BusMode mode = channel->busMode();
    if (mode != AuxBusMode && mode != GroupBusMode)
        return;
    // Two codes cover the switch between the modes: 2 for aux and 3 for any other new mode, which
    // for these buses means group. The address is read when the message is built.
    m_changes->relayAcross(channel, &IBusChannel::busModeChanged, this, [this, channel](BusMode newMode) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(
            channel->addressNumber(), BusEngineChannel, ChannelBlock, 0, 200, newMode == AuxBusMode ? 2 : 3));
    });
}

// Adds the automixer state to the common channel messages. One signal delivers mode and device
// together, and both are needed to work out what the engine is told.
void CoreEngineConnector::connectInputChannelSignals(IInputChannel *channel)
{
    connectChannelSignals(channel);
    m_changes->relayAcross(
        channel, &IInputChannel::automixModeForEngineChanged, this,
        [this, channel](Orvenna::Core::AutomixerMode mode, Orvenna::Core::AutomixerDevice device) {
            // Just the two slot devices have a card position to report; with any other device the
            // sub-index is 0.
            const bool onCard =
                device == Orvenna::Core::FirstSlotAutomixer || device == Orvenna::Core::SecondSlotAutomixer;
            // The automixer counts as active when a device is assigned and the mode is not off.
            // With SecondSlotAutomixer and MixerOff the message still names the slot in its
            // sub-index but carries 0; with a device that is not on a card and a running mode it
            // carries 1 under sub-index 0.
            const int active = device != Orvenna::Core::NoAutomixerDevice && mode != Orvenna::Core::MixerOff;
            // The card slot rides in the sub-index, which a type-0 message does not allow: the
            // engine side reads it all the same.
            emit consoleMessagePending(
                ConsoleMessage::channelMessage(channel->addressNumber(), InputEngineChannel, ChannelBlock,
                                               onCard ? quint8(device) : 0, 203, active));
        });
}

// Besides the common messages, a solo channel sends its listen switches to the input block, under
// engine type 5 and not the input type that connectInputSignals uses for the same block.
void CoreEngineConnector::connectSoloChannelSignals(ISoloChannel *channel)
{
    connectChannelSignals(channel);
    const auto listen = [this, channel](quint8 parameter, bool value) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(channel->addressNumber(), SoloEngineChannel,
                                                                  InputBlock, 0, parameter, value));
    };
    // The engine asks the opposite questions: post-fader listen, and solo not active.
    m_changes->relayAcross(channel, &ISoloChannel::preFaderListenEnabledChanged, this,
                           [listen, channel] { listen(81, !channel->preFaderListenEnabled()); });
    // Here the new state comes with the signal and is inverted directly, whereas the pre-fader
    // switch above is read back from the channel when its lambda runs.
    m_changes->relayAcross(channel, &ISoloChannel::globalSoloStateChanged, this,
                           [listen](bool soloActivated) { listen(169, !soloActivated); });
}

// Covers the head of a strip: trim, balance, width and polarity go to the input block, time and
// switch of the delay to the delay block. The address is asked of the input for each message, so
// the input must be alive when a lambda runs.
void CoreEngineConnector::connectInputSignals(IInput *input)
{
    // The input stage always speaks as an input channel; only its delay follows the owner.
    const auto stage = [this, input](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(input->addressNumber(), InputEngineChannel,
                                                                  InputBlock, 0, parameter, value));
    };
    // Solo is the one owner that keeps its own engine type for the delay. An input stage owned by
    // a bus, for instance, still sends its delay under the input type, which is why
    // engineChannelType is not used here.
    const int delayEngineType =
        input->channelType() == SoloChannelType ? SoloEngineChannel : InputEngineChannel;
    const auto delay = [this, input, delayEngineType](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(input->addressNumber(), delayEngineType,
                                                                  DelayBlock, 0, parameter, value));
    };
    m_changes->relayAcross(input, &IInput::trimChanged, this, [stage](float trim) { stage(30, trim); });
    m_changes->relayAcross(input, &IInput::balanceChanged, this,
                           [stage](float balance) { stage(171, balance); });
    m_changes->relayAcross(input, &IInput::widthChanged, this, [stage](float width) { stage(172, width); });
    m_changes->relayAcross(input, &IInput::polarityChanged, this,
                           [stage](InputPolarity polarity) { stage(170, int(polarity)); });
    m_changes->relayAcross(input, &IInput::delayChanged, this, [delay](float seconds) { delay(8, seconds); });
    m_changes->relayAcross(input, &IInput::delayEnabledChanged, this,
                           [delay](bool enabled) { delay(177, enabled); });
}

// Tube messages carry the input engine type without asking the owner for its channel type. The
// address is read for each message.
void CoreEngineConnector::connectValvixSignals(IValvix *valvix)
{
    const auto tube = [this, valvix](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(valvix->addressNumber(), InputEngineChannel,
                                                                  TubeBlock, 0, parameter, value));
    };
    m_changes->relayAcross(valvix, &IValvix::enabledChanged, this,
                           [tube](bool enabled) { tube(28, enabled); });
    m_changes->relayAcross(valvix, &IValvix::biasChanged, this, [tube](int bias) { tube(26, bias); });
    m_changes->relayAcross(valvix, &IValvix::driveChanged, this, [tube](float drive) { tube(27, drive); });
}

// The engine type is settled at connection, while the address is read for each message. The
// position travels as the plain integer of its enumeration, so the numeric values of
// ChannelBusSendPosition are part of what the engine sees.
void CoreEngineConnector::connectOutputSignals(IOutput *output)
{
    const int engineType = engineChannelType(output->channelType());
    const auto block = [this, output, engineType](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(output->addressNumber(), engineType,
                                                                  OutputBlock, 0, parameter, value));
    };
    m_changes->relayAcross(output, &IOutput::trimChanged, this, [block](float trim) { block(60, trim); });
    m_changes->relayAcross(output, &IOutput::outputPositionChanged, this,
                           [block](ChannelBusSendPosition position) { block(163, int(position)); });
}

// The insert type goes into the sub-index, which keeps several inserts of one channel apart under
// the same address and block.
void CoreEngineConnector::connectInsertSignals(IInsert *insert)
{
    const int engineType = engineChannelType(insert->channelType());
    const auto block = [this, insert, engineType](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(insert->addressNumber(), engineType,
                                                                  InsertBlock, quint8(insert->insertType()),
                                                                  parameter, value));
    };
    m_changes->relayAcross(insert, &IInsert::enabledChanged, this,
                           [block](bool enabled) { block(180, enabled); });
    // Send trim uses 60 and return trim 30, the same numbers as the output trim and the input
    // trim. There is no clash, because a parameter number has meaning only within its block and
    // these go to block 7.
    m_changes->relayAcross(insert, &IInsert::sendTrimChanged, this, [block](float trim) { block(60, trim); });
    m_changes->relayAcross(insert, &IInsert::returnTrimChanged, this,
                           [block](float trim) { block(30, trim); });
}

// Connects one channel's send to one bus. The channel is the address and the bus is the sub-index,
// so a gain change on channel 12 towards bus 3 becomes address 12, block 8, sub-index 3, parameter
// 36.
void CoreEngineConnector::connectChannelBusSendSignals(IChannelBusSend *channel_bus_send)
{
    IChannelBusSend *send = channel_bus_send;
    const int engineType = engineChannelType(send->channelType());
    const auto block = [this, send, engineType](quint8 parameter, const QVariant &value) {
        // The bus number is narrowed to eight bits for the sub-index, so it has to stay within 0
        // to 255 to arrive unchanged.
        emit consoleMessagePending(ConsoleMessage::channelMessage(quint16(send->addressNumber()), engineType,
                                                                  BusSendBlock, quint8(send->busNumber()),
                                                                  parameter, value));
    };
    m_changes->relayAcross(send, &IChannelBusSend::enabledChanged, this,
                           [block](bool enabled) { block(37, enabled); });
    m_changes->relayAcross(send, &IChannelBusSend::gainChanged, this,
                           [block](float gain) { block(36, gain); });
    m_changes->relayAcross(send, &IChannelBusSend::busSendPositionChanged, this,
                           [block](ChannelBusSendPosition position) { block(38, int(position)); });
    // The send's panner shares the send's block and sub-index, so its balance, parameter 35, sits
    // beside gain 36, enable 37 and position 38. Address and bus number are fixed at this call,
    // unlike in the lambda above, which reads them for each message.
    connectPannerSignals(send->panner(), quint16(send->addressNumber()), BusSendBlock,
                         quint8(send->busNumber()));
}

// Connects all sends of one matrix input. These use matrix messages, addressed by matrix input
// number and bus number with neither an engine channel type nor a block, though gain and enable
// keep the numbers 36 and 37 of the channel bus sends.
void CoreEngineConnector::connectMatrixInputSignals(IMatrixInput *matrixInput)
{
    const quint16 number = matrixInput->matrixInputNumber();
    for (IMatrixBusSend *send : matrixInput->matrixSends()) {
        // The lambda copies the send pointer of its own pass through the loop, so each send
        // reports its own bus. Capturing the loop variable by reference would leave the handlers
        // with a reference to something that no longer exists.
        const auto level = [this, number, send](quint8 parameter, const QVariant &value) {
            emit consoleMessagePending(
                ConsoleMessage::matrixMessage(number, quint8(send->busNumber()), parameter, value));
        };
        m_changes->relayAcross(send, &IMatrixBusSend::gainChanged, this,
                               [level](float gain) { level(36, gain); });
        m_changes->relayAcross(send, &IMatrixBusSend::enabledChanged, this,
                               [level](bool enabled) { level(37, enabled); });
    }
}

// Equaliser, filter and dynamics blocks.

void CoreEngineConnector::connectEqualiserSignals(IEqualiser *equaliser)
{
    const int engineType = engineChannelType(equaliser->channelType());
    m_changes->relayAcross(equaliser, &IEqualiser::enabledChanged, this,
                           [this, equaliser, engineType](bool enabled) {
                               emit consoleMessagePending(ConsoleMessage::channelMessage(
                                   equaliser->addressNumber(), engineType, EqualiserBlock, 0, 2, enabled));
                           });
    // The high-pass and low-pass filters are reached through the equaliser but have a block of
    // their own, 2 and not 5. An equaliser without a passband is accepted, as the callee ignores
    // null.
    connectFilterSignals(equaliser->passband(), equaliser->addressNumber(), FiltersBlock);
}

void CoreEngineConnector::connectFilterSignals(IPassband *filters, quint16 channelNumber, quint32 type)
{
    if (!filters)
        return;
    // Both filters use the same parameters, 3 for the switch and 5 for the frequency, and just the
    // sub-index tells them apart. Switching on the high-pass filter gives sub-index 1, parameter
    // 3; moving the low-pass frequency gives sub-index 0, parameter 5. The lambdas below can name
    // these constants without capturing them because they are compile-time values passed by copy.
    constexpr quint8 highPass = 1;
    constexpr quint8 lowPass = 0;
    const int engineType = engineChannelType(filters->channelType());
    const auto filter = [this, channelNumber, engineType, type](quint8 subIndex, quint8 parameter,
                                                                const QVariant &value) {
        emit consoleMessagePending(
            ConsoleMessage::channelMessage(channelNumber, engineType, type, subIndex, parameter, value));
    };
    m_changes->relayAcross(filters, &IPassband::highPassFilterEnabledChanged, this,
                           [filter](bool enabled) { filter(highPass, 3, enabled); });
    m_changes->relayAcross(filters, &IPassband::highPassFilterFrequencyChanged, this,
                           [filter](float frequency) { filter(highPass, 5, frequency); });
    m_changes->relayAcross(filters, &IPassband::lowPassFilterEnabledChanged, this,
                           [filter](bool enabled) { filter(lowPass, 3, enabled); });
    m_changes->relayAcross(filters, &IPassband::lowPassFilterFrequencyChanged, this,
                           [filter](float frequency) { filter(lowPass, 5, frequency); });
}

// Sends the filter frequencies of a dynamics side chain. The sub-indices come from the caller
// because the two kinds of dynamics number their filters differently, and neither matches the
// order in connectFilterSignals. Changes to the filters' enable switches are not relayed from
// here.
void CoreEngineConnector::connectSideChainSignals(IPassband *filters, quint16 channelNumber,
                                                  quint8 highPassSubIndex, quint8 lowPassSubIndex)
{
    if (!filters)
        return;
    const int engineType = engineChannelType(filters->channelType());
    const auto frequency = [this, channelNumber, engineType](quint8 subIndex, float value) {
        emit consoleMessagePending(
            ConsoleMessage::channelMessage(channelNumber, engineType, DynamicsBlock, subIndex, 5, value));
    };
    m_changes->relayAcross(
        filters, &IPassband::highPassFilterFrequencyChanged, this,
        [frequency, highPassSubIndex](float value) { frequency(highPassSubIndex, value); });
    m_changes->relayAcross(filters, &IPassband::lowPassFilterFrequencyChanged, this,
                           [frequency, lowPassSubIndex](float value) { frequency(lowPassSubIndex, value); });
}

// Connects one band, whose number is the sub-index within the equaliser block. Both the plain
// filter settings and the band's own dynamics go out under that one sub-index.
void CoreEngineConnector::connectEqualiserBandSignals(IEqualiserBand *equaliserBand)
{
    IEqualiserBand *band = equaliserBand;
    const int engineType = engineChannelType(band->channelType());
    const auto block = [this, band, engineType](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(ConsoleMessage::channelMessage(
            band->addressNumber(), engineType, EqualiserBlock, band->bandNumber(), parameter, value));
    };
    m_changes->relayAcross(band, &IEqualiserBand::gainChanged, this, [block](float gain) { block(7, gain); });
    // The frequency is an integer in the model but is sent as a float, the same form the filter
    // frequencies have under parameter 5.
    m_changes->relayAcross(band, &IEqualiserBand::frequencyCanged, this,
                           [block](int frequency) { block(5, float(frequency)); });
    m_changes->relayAcross(band, &IEqualiserBand::QValueCanged, this, [block](float q) { block(6, q); });
    m_changes->relayAcross(band, &IEqualiserBand::bandTypeChanged, this,
                           [block](EqualiserBandType type) { block(4, engineBandType(type)); });
    m_changes->relayAcross(band, &IEqualiserBand::dynamicsEnabledChanged, this,
                           [block](bool enabled) { block(24, enabled); });
    // The mode becomes a switch: true for Under, false for any other mode. The dynamics parameters
    // from here on use the numbers of connectDynamicsProcessorSignals: 11 for the mode, 14 for
    // threshold, 16 to 18 for ratio, attack and release, and 24 for enable.
    m_changes->relayAcross(
        band, &IEqualiserBand::dynamicsModeChanged, this,
        [block](Orvenna::Core::EqualiserBandDynamicsMode mode) { block(11, mode == Orvenna::Core::Under); });
    m_changes->relayAcross(band, &IEqualiserBand::dynamicsThresholdChanged, this,
                           [block](float threshold) { block(14, threshold); });
    m_changes->relayAcross(band, &IEqualiserBand::dynamicsRatioChanged, this,
                           [block](float ratio) { block(16, ratio); });
    m_changes->relayAcross(band, &IEqualiserBand::dynamicsAttackChanged, this,
                           [block](float attack) { block(17, attack); });
    m_changes->relayAcross(band, &IEqualiserBand::dynamicsReleaseChanged, this,
                           [block](float release) { block(18, release); });
}

// Connects one processor of a channel's dynamics. The band index is the sub-index, so processors
// of the same channel share address and block and differ in that number alone. It is read for each
// message, as is the address.
void CoreEngineConnector::connectDynamicsProcessorSignals(IDynamicsProcessor *processor)
{
    const int engineType = engineChannelType(processor->channelType());
    const auto block = [this, processor, engineType](quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(
            ConsoleMessage::channelMessage(processor->addressNumber(), engineType, DynamicsBlock,
                                           quint8(processor->bandIndex()), parameter, value));
    };
    m_changes->relayAcross(processor, &IDynamicsProcessor::processorTypeChanged, this,
                           [block](DynamicsProcessorType type) {
                               // A role that maps to -1 sends no message at all, so choosing
                               // OffProcessor leaves the engine with the role it was last given.
                               // SecondBandProcessor, by contrast, sends parameter 11 with the
                               // value 4. The test has to admit 0, which is a valid code.
                               const int code = engineProcessorCode(type);
                               if (code >= 0)
                                   block(11, code);
                           });
    m_changes->relayAcross(processor, &IDynamicsProcessor::enabledChanged, this,
                           [block](bool enabled) { block(24, enabled); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::listenChanged, this,
                           [block](bool listen) { block(23, listen); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::gainChanged, this,
                           [block](float gain) { block(9, gain); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::rangeChanged, this,
                           [block](float range) { block(10, range); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::thresholdChanged, this,
                           [block](float threshold) { block(14, threshold); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::kneeChanged, this,
                           [block](int knee) { block(15, knee); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::ratioChanged, this,
                           [block](float ratio) { block(16, ratio); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::attackChanged, this,
                           [block](float attack) { block(17, attack); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::releaseChanged, this,
                           [block](float release) { block(18, release); });
    m_changes->relayAcross(processor, &IDynamicsProcessor::holdChanged, this,
                           [block](float hold) { block(19, hold); });
}

// Connects the switch for the whole dynamics section and its side-chain filters; the individual
// processors are connected through connectDynamicsProcessorSignals.
void CoreEngineConnector::connectMultiBandDynamicsSignals(IMultiBandDynamics *dynamics)
{
    const int engineType = engineChannelType(dynamics->channelType());
    m_changes->relayAcross(dynamics, &IMultiBandDynamics::enabledChanged, this,
                           [this, dynamics, engineType](bool enabled) {
                               emit consoleMessagePending(ConsoleMessage::channelMessage(
                                   dynamics->addressNumber(), engineType, DynamicsBlock, 0, 2, enabled));
                           });
    // Here the high-pass filter has sub-index 0 and the low-pass filter 1, the reverse of the
    // channel filters.
    connectSideChainSignals(dynamics->passband(), dynamics->addressNumber(), 0, 1);
}

// Keyed dynamics contribute just their side-chain frequencies. Sub-indices 3 for high-pass and 2
// for low-pass keep them apart from the 0 and 1 of the multi-band filters, which go to the same
// block.
void CoreEngineConnector::connectKeyedDynamicsSignals(IKeyedDynamics *dynamics)
{
    connectSideChainSignals(dynamics->passband(), dynamics->addressNumber(), 3, 2);
}

// Effects and graphic equalisers.

void CoreEngineConnector::connectEffectSignals(IEffect *effect)
{
    // The slot number is fixed here for the type message, whereas the parameter messages ask the
    // effect for its number each time.
    const quint16 slot = quint16(effect->number());
    const QPointer<CoreEngineConnector> connector(this);
    effect->typeProperty.addObserver(
        new FunctionWrapperObserver<EffectType>([connector, slot](const EffectType &type) {
            // The type goes out for every programme, without the range check that parameters
            // undergo. It is the one value in this class that passes through the convertor, which
            // turns the core's effect type into what the engine expects. As with the stereo mode,
            // the lambda emits directly and checks the guard first.
            if (connector)
                emit connector->consoleMessagePending(ConsoleMessage(
                    ConsoleMessage::Fx, slot, 0, 0, 200, connector->m_typeConvertor->convert(quint32(type))));
        }));
    // The parameter sets are connected once for all programmes, so nothing has to be reconnected
    // when the slot changes its type.
    connectEffectParameterSignals(effect);
}

void CoreEngineConnector::connectEffectParameterSignals(IEffect *effect)
{
    // A parameter set speaks only while the slot runs one of its programmes.
    const auto sender = [this, effect](ProgrammeRange programmes) {
        return [this, effect, programmes](quint8 subIndex, quint8 parameter, const QVariant &value) {
            // The type is read for each change, so the check follows the slot as it switches
            // programmes. It matters because the sets share parameter numbers: a dry/wet change in
            // the chorus set would otherwise arrive as parameter 2 of a slot that is running a
            // reverb. A change dropped here is not kept, and a later change of type does not send
            // it from here.
            const int type = effect->type();
            if (type < programmes.first || type > programmes.last)
                return;
            emit consoleMessagePending(
                ConsoleMessage::fxMessage(quint16(effect->number()), subIndex, parameter, value));
        };
    };

    const auto reverb = sender(reverbProgrammes);
    IReverbFx *reverbFx = effect->reverb();
    // Many effect signals deliver two values; the handlers ignore the first and send the second.
    m_changes->relayAcross(reverbFx, &IReverbFx::dryWetMixChanged, this,
                           [reverb](float, float mix) { reverb(0, 2, mix); });
    m_changes->relayAcross(reverbFx, &IReverbFx::decayChanged, this,
                           [reverb](float, float decay) { reverb(0, 18, decay); });
    m_changes->relayAcross(reverbFx, &IReverbFx::preDelayChanged, this,
                           [reverb](float, float delay) { reverb(0, 15, delay); });
    // Integer frequencies are turned into floats before sending. Across the sets that have these
    // filters, 21 is the high-pass and 20 the low-pass frequency.
    m_changes->relayAcross(reverbFx, &IReverbFx::highPassFrequencyChanged, this,
                           [reverb](int, int frequency) { reverb(0, 21, float(frequency)); });
    m_changes->relayAcross(reverbFx, &IReverbFx::lowPassFrequencyChanged, this,
                           [reverb](int, int frequency) { reverb(0, 20, float(frequency)); });
    m_changes->relayAcross(reverbFx, &IReverbFx::modulationRateChanged, this,
                           [reverb](float, float rate) { reverb(0, 37, rate); });
    m_changes->relayAcross(reverbFx, &IReverbFx::modulationDepthChanged, this,
                           [reverb](float, float depth) { reverb(0, 38, depth); });
    m_changes->relayAcross(reverbFx, &IReverbFx::earlyReflectionsChanged, this,
                           [reverb](float, float level) { reverb(0, 46, level); });
    m_changes->relayAcross(reverbFx, &IReverbFx::dampingChanged, this,
                           [reverb](float, float damping) { reverb(0, 55, damping); });

    // The delay set has several numbers in common with the reverb: 2 for the mix, 20 and 21 for
    // the filters, 37 and 38 for the modulation. Time and feedback, 128 and 129, recur in the
    // chorus and flanger sets.
    const auto delay = sender(delayProgrammes);
    IDelayFx *delayFx = effect->delay();
    m_changes->relayAcross(delayFx, &IDelayFx::dryWetMixChanged, this,
                           [delay](float, float mix) { delay(0, 2, mix); });
    m_changes->relayAcross(delayFx, &IDelayFx::delayChanged, this,
                           [delay](float, float time) { delay(0, 128, time); });
    m_changes->relayAcross(delayFx, &IDelayFx::feedbackChanged, this,
                           [delay](float, float feedback) { delay(0, 129, feedback); });
    m_changes->relayAcross(delayFx, &IDelayFx::highPassFrequencyChanged, this,
                           [delay](int, int frequency) { delay(0, 21, float(frequency)); });
    m_changes->relayAcross(delayFx, &IDelayFx::lowPassFrequencyChanged, this,
                           [delay](int, int frequency) { delay(0, 20, float(frequency)); });
    m_changes->relayAcross(delayFx, &IDelayFx::modulationRateChanged, this,
                           [delay](float, float rate) { delay(0, 37, rate); });
    m_changes->relayAcross(delayFx, &IDelayFx::modulationDepthChanged, this,
                           [delay](float, float depth) { delay(0, 38, depth); });

    const auto enhancer = sender(enhancerProgrammes);
    IEnhancerFx *enhancerFx = effect->enhancer();
    // The enhancer numbers its controls without gaps from 64 to 73, going from the low through the
    // mid to the high section, and shares none of them with the other sets.
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::lowFrequencyChanged, this,
                           [enhancer](float, float frequency) { enhancer(0, 64, frequency); });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::lowDriveChanged, this,
                           [enhancer](float, float drive) { enhancer(0, 65, drive); });
    // The listen switches are read from the enhancer when the lambda runs, so they report the
    // state at that moment. They are sent as the integers 1 and 0 and not as a bool.
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::lowListenEnabledChanged, this, [enhancer, enhancerFx] {
        enhancer(0, 66, enhancerFx->lowListenEnabled() ? 1 : 0);
    });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::midFrequencyChanged, this,
                           [enhancer](float, float frequency) { enhancer(0, 67, frequency); });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::midDriveChanged, this,
                           [enhancer](float, float drive) { enhancer(0, 68, drive); });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::midListenEnabledChanged, this, [enhancer, enhancerFx] {
        enhancer(0, 69, enhancerFx->midListenEnabled() ? 1 : 0);
    });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::crossFrequencyChanged, this,
                           [enhancer](float, float frequency) { enhancer(0, 70, frequency); });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::highDriveChanged, this,
                           [enhancer](float, float drive) { enhancer(0, 71, drive); });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::highListenEnabledChanged, this, [enhancer, enhancerFx] {
        enhancer(0, 72, enhancerFx->highListenEnabled() ? 1 : 0);
    });
    m_changes->relayAcross(enhancerFx, &IEnhancerFx::highBoostChanged, this,
                           [enhancer](float, float boost) { enhancer(0, 73, boost); });

    const auto chorus = sender(chorusProgrammes);
    IChorusFx *chorusFx = effect->chorus();
    m_changes->relayAcross(chorusFx, &IChorusFx::dryWetMixChanged, this,
                           [chorus](float, float mix) { chorus(0, 2, mix); });
    // Left and right share a parameter number and differ by sub-index, 0 for left and 1 for right.
    // The same holds for modulation rate and depth below: a new right-hand rate is sub-index 1,
    // parameter 37. The settings common to both sides use sub-index 0.
    m_changes->relayAcross(chorusFx, &IChorusFx::leftDelayChanged, this,
                           [chorus](float, float time) { chorus(0, 128, time); });
    m_changes->relayAcross(chorusFx, &IChorusFx::rightDelayChanged, this,
                           [chorus](float, float time) { chorus(1, 128, time); });
    m_changes->relayAcross(chorusFx, &IChorusFx::feedbackChanged, this,
                           [chorus](float, float feedback) { chorus(0, 129, feedback); });
    // The chorus rate and depth signals carry a single value, unlike their namesakes in the other
    // sets, so these handlers take one argument.
    m_changes->relayAcross(chorusFx, &IChorusFx::leftModulationRateChanged, this,
                           [chorus](float rate) { chorus(0, 37, rate); });
    m_changes->relayAcross(chorusFx, &IChorusFx::rightModulationRateChanged, this,
                           [chorus](float rate) { chorus(1, 37, rate); });
    m_changes->relayAcross(chorusFx, &IChorusFx::leftModulationDepthChanged, this,
                           [chorus](float depth) { chorus(0, 38, depth); });
    m_changes->relayAcross(chorusFx, &IChorusFx::rightModulationDepthChanged, this,
                           [chorus](float depth) { chorus(1, 38, depth); });
    m_changes->relayAcross(chorusFx, &IChorusFx::modulationShapeChanged, this,
                           [chorus](float, float shape) { chorus(0, 39, shape); });
    m_changes->relayAcross(chorusFx, &IChorusFx::widthChanged, this,
                           [chorus](float, float width) { chorus(0, 135, width); });

    const auto flanger = sender(flangerProgrammes);
    IFlangerFx *flangerFx = effect->flanger();
    // The flanger reuses the chorus numbers for time, feedback, rate, depth and mix, but with one
    // value for both sides, so everything stays at sub-index 0.
    m_changes->relayAcross(flangerFx, &IFlangerFx::delayChanged, this,
                           [flanger](float, float time) { flanger(0, 128, time); });
    m_changes->relayAcross(flangerFx, &IFlangerFx::feedbackChanged, this,
                           [flanger](float, float feedback) { flanger(0, 129, feedback); });
    m_changes->relayAcross(flangerFx, &IFlangerFx::modulationRateChanged, this,
                           [flanger](float, float rate) { flanger(0, 37, rate); });
    m_changes->relayAcross(flangerFx, &IFlangerFx::modulationDepthChanged, this,
                           [flanger](float, float depth) { flanger(0, 38, depth); });
    m_changes->relayAcross(flangerFx, &IFlangerFx::dryWetMixChanged, this,
                           [flanger](float, float mix) { flanger(0, 2, mix); });

    const auto phaser = sender(phaserProgrammes);
    IPhaserFx *phaserFx = effect->phaser();
    m_changes->relayAcross(phaserFx, &IPhaserFx::dryWetMixChanged, this,
                           [phaser](float, float mix) { phaser(0, 2, mix); });
    m_changes->relayAcross(phaserFx, &IPhaserFx::modulationRateChanged, this,
                           [phaser](float, float rate) { phaser(0, 37, rate); });
    m_changes->relayAcross(phaserFx, &IPhaserFx::modulationDepthChanged, this,
                           [phaser](float, float depth) { phaser(0, 38, depth); });
    // Offset and stages, 136 and 137, belong to the phaser alone; the rest of its numbers are
    // shared with other sets. The offset signal delivers a single value.
    m_changes->relayAcross(phaserFx, &IPhaserFx::offsetChanged, this,
                           [phaser](float offset) { phaser(0, 136, offset); });
    m_changes->relayAcross(phaserFx, &IPhaserFx::feedbackChanged, this,
                           [phaser](float, float feedback) { phaser(0, 129, feedback); });
    // The number of stages is already a float in the model and is sent unrounded.
    m_changes->relayAcross(phaserFx, &IPhaserFx::stagesChanged, this,
                           [phaser](float, float stages) { phaser(0, 137, stages); });

    const auto thicken = sender(stereoThickenProgrammes);
    IStereoThickenFx *thickenFx = effect->stereoThicken();
    m_changes->relayAcross(thickenFx, &IStereoThickenFx::dryWetMixChanged, this,
                           [thicken](float, float mix) { thicken(0, 2, mix); });
    // The engine takes whole hertz.
    m_changes->relayAcross(thickenFx, &IStereoThickenFx::highPassFrequencyChanged, this,
                           [thicken](float, float frequency) { thicken(0, 21, std::trunc(frequency)); });
    // Truncation cuts towards zero and keeps the value a float, so 120.7 goes out as 120.0. The
    // filters of the other sets need no such step, since their frequencies are integers to begin
    // with.
    m_changes->relayAcross(thickenFx, &IStereoThickenFx::lowPassFrequencyChanged, this,
                           [thicken](float, float frequency) { thicken(0, 20, std::trunc(frequency)); });

    const auto tenTap = sender(tenTapDelayProgrammes);
    ITenTapDelayFx *tenTapFx = effect->tenTapDelay();
    // The time uses 128 as in the other delay-based sets, while echoes, ramp and spread have
    // numbers of their own, 132 to 134. The echo count is an integer in the model and is converted
    // to float like the filter frequencies.
    m_changes->relayAcross(tenTapFx, &ITenTapDelayFx::delayChanged, this,
                           [tenTap](float, float time) { tenTap(0, 128, time); });
    m_changes->relayAcross(tenTapFx, &ITenTapDelayFx::echoesChanged, this,
                           [tenTap](int, int echoes) { tenTap(0, 132, float(echoes)); });
    m_changes->relayAcross(tenTapFx, &ITenTapDelayFx::dryWetMixChanged, this,
                           [tenTap](float, float mix) { tenTap(0, 2, mix); });
    m_changes->relayAcross(tenTapFx, &ITenTapDelayFx::rampChanged, this,
                           [tenTap](float, float ramp) { tenTap(0, 133, ramp); });
    m_changes->relayAcross(tenTapFx, &ITenTapDelayFx::spreadChanged, this,
                           [tenTap](float, float spread) { tenTap(0, 134, spread); });
    m_changes->relayAcross(tenTapFx, &ITenTapDelayFx::highPassFrequencyChanged, this,
                           [tenTap](int, int frequency) { tenTap(0, 21, float(frequency)); });
    m_changes->relayAcross(tenTapFx, &ITenTapDelayFx::lowPassFrequencyChanged, this,
                           [tenTap](int, int frequency) { tenTap(0, 20, float(frequency)); });
}

// Connects a graphic equaliser and its bands. Its messages are addressed by equaliser number, with
// no channel type or block. The number is read for each message, so the equaliser must still exist
// when a handler runs.
void CoreEngineConnector::connectGraphicEqualiserSignals(IGraphicEqualiser *equaliser)
{
    const auto send = [this, equaliser](quint8 subIndex, quint8 parameter, const QVariant &value) {
        emit consoleMessagePending(ConsoleMessage::graphicEqMessage(quint16(equaliser->equaliserNumber()),
                                                                    subIndex, parameter, value));
    };
    // Settings for the whole unit use sub-index 0: output trim under 60 and the switch under 2,
    // the numbers these settings also have in the output and equaliser blocks of a channel.
    m_changes->relayAcross(equaliser, &IGraphicEqualiser::outputTrimChanged, this,
                           [send](float trim) { send(0, 60, trim); });
    m_changes->relayAcross(equaliser, &IGraphicEqualiser::enabledChanged, this,
                           [send](bool enabled) { send(0, 2, enabled); });
    for (Orvenna::Core::IGraphicEqualiserBand *band : equaliser->bands()) {
        // The band's index is the sub-index and the gain uses parameter 7, as for a channel
        // equaliser band. A band with index 0 would share its sub-index with the unit's own
        // settings, but parameter 7 keeps its gain distinct from 60 and 2.
        m_changes->relayAcross(band, &Orvenna::Core::IGraphicEqualiserBand::gainChanged, this,
                               [send, band](float gain) { send(quint8(band->bandIndex()), 7, gain); });
    }
}

} // namespace UserInterface
