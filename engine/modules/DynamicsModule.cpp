/*
 * Turns console settings for a channel's dynamics into engine frames, and keeps monitor modes, key
 * input and gain-reduction meters in step with the stored state. Sub-indices below KeyedProcessor
 * are bands of the multiband processor; KeyedProcessor itself is a separate processor with its own
 * type. A message enters through processConsoleMessage(), may wait in the queue after a change of
 * the keyed type, and ends in handleConsoleMessage(), which either forwards it or updates the
 * state and sends frames worked out from it. Several settings share the monitor mode parameter, so
 * the order of those frames matters.
 */
#include "engine/modules/DynamicsModule.h"

#include "engine/modules/DynamicsMessageQueue.h"

#include <limits>

namespace EMS {

namespace {
constexpr quint8 DynModeParameter = 11;
constexpr quint8 LinkParameter = 20;
constexpr quint8 KeySelectParameter = 22;
constexpr quint8 KeyListenParameter = 23;
constexpr quint8 MonitorModeParameter = 24;
// The meter numbers from here on belong to the console-side address only; the engine side of a
// meter is a route chosen in registerMeter().
constexpr quint8 LeftLevelMeter = 240;
constexpr quint8 RightLevelMeter = 241;
constexpr quint8 GainReductionMeter = 244;
constexpr quint8 BlockType = 6;

// Fixes the variant's type to an unsigned 32-bit word, so a literal such as 1 is not stored as an
// int.
QVariant word(quint32 value)
{
    return QVariant::fromValue(value);
}
} // namespace

DynamicsModule::DynamicsModule(IMeterList *meterList, quint8 stereo, quint16 engineChannel,
                               quint16 consoleNumber, LegRoutes source, bool secondaryMaster,
                               std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent)
    : MeteredModule(meterList, consoleNumber, std::move(sender), stereo, engineChannel, parent),
      m_queue(new DynamicsMessageQueue(this)),
      m_inputPoints(legRoutes(engineChannel, EngineMessage::Dynamics, Point::InputSelector)),
      m_outputRoutes(legRoutes(engineChannel, EngineMessage::Dynamics, Point::Output)),
      m_secondaryMaster(secondaryMaster), m_source(source)
{
    // Replayed messages go straight to the handler. Sent through processConsoleMessage() they
    // would be queued again, because the queue still counts as scheduled during the replay, and
    // its loop would not end.
    connect(m_queue, &DynamicsMessageQueue::processConsoleMessage, this,
            &DynamicsModule::handleConsoleMessage);
    registerMeter(0, LeftLevelMeter);
    if (stereo)
        registerMeter(0, RightLevelMeter);
    sendStereoLink();
    registerMultibandMeters();
    registerMeter(KeyedProcessor, GainReductionMeter);
}

DynamicsModule::~DynamicsModule()
{
    if (stereo())
        unregisterMeter(0, RightLevelMeter);
    unregisterMeter(0, LeftLevelMeter);
    // Covers each sub-index, whatever the current type registered: with type 5 only band 2 has a
    // multiband meter, yet bands 0 and 1 are removed too. This relies on removeMeter() accepting
    // an address that was not added.
    for (quint8 sub = 0; sub <= KeyedProcessor; ++sub)
        unregisterMeter(sub, GainReductionMeter);
}

void DynamicsModule::registerMeter(quint8 subIndex, quint8 meterParameter)
{
    // A secondary master has no meters of its own but still sends its frames. The same test in
    // unregisterMeter() keeps the two in balance.
    if (m_secondaryMaster)
        return;
    EngineRoute route = Route::make(engineChannel(), 0, EngineMessage::Dynamics, Point::ModuleInputMeter);
    if (meterParameter == RightLevelMeter) {
        route = Route::withChannel(route, quint16(engineChannel() + 1));
    } else if (meterParameter == GainReductionMeter) {
        // For the keyed processor the metering point depends on its type: 0 and 3 read
        // ProcessorMeter, other types KeyedMeter. A type change must therefore register this meter
        // anew.
        const bool keyedPoint = subIndex == KeyedProcessor && m_keyedType != 0 && m_keyedType != 3;
        route = Route::make(engineChannel(), subIndex, EngineMessage::Dynamics,
                            keyedPoint ? Point::KeyedMeter : Point::ProcessorMeter);
    }
    addMeter(meterAddress(ConsoleMessage::Channel, BlockType, subIndex, meterParameter), route);
}

void DynamicsModule::unregisterMeter(quint8 subIndex, quint8 meterParameter)
{
    if (m_secondaryMaster)
        return;
    removeMeter(meterAddress(ConsoleMessage::Channel, BlockType, subIndex, meterParameter));
}

void DynamicsModule::setStereo(quint8 stereo)
{
    // Uses the old stereo flag, so it has to come before the base class stores the new one.
    // Removing first also keeps a repeated stereo setting from adding the right meter twice.
    if (this->stereo())
        unregisterMeter(0, RightLevelMeter);
    EmsModule::setStereo(stereo);
    if (stereo)
        registerMeter(0, RightLevelMeter);
    sendStereoLink();
}

void DynamicsModule::sendStereoLink()
{
    const quint16 left = engineChannel();
    const quint16 right = quint16(left + 1);
    for (quint16 channel : {left, right}) {
        // Each channel is told its partner, or itself when mono. For engine channel 10, stereo
        // sends 11 to channel 10 and 10 to channel 11; mono sends 10 to 10 and 11 to 11, which
        // undoes an earlier link.
        const quint16 linked = stereo() ? (channel == left ? right : left) : channel;
        EngineMessage out(channel, 0, EngineMessage::Dynamics, LinkParameter, true);
        out.setPayload(quint32(linked));
        post(out);
    }
}

void DynamicsModule::setSource(const LegRoutes &routes)
{
    if (routes == m_source)
        return;
    m_source = routes;
    for (int leg = 0; leg < 2; ++leg) {
        EngineMessage out(quint16(engineChannel() + leg), 0, EngineMessage::Dynamics, 0, false);
        out.setPayload(quint64(routes[leg]));
        post(out);
    }
    // Without an external key the key input follows the channel's own source, so it is sent again
    // here, after m_source has been updated.
    sendKeyInput();
}

void DynamicsModule::initialise()
{
    // The type frames come first because for type 5 they reset the band flags that
    // sendMonitorModes() reads. The two also complement each other: for type 0 this call sets the
    // modes of bands 1 and 2, and the next sets band 0.
    sendMultibandTypeFrames();
    sendMonitorModes();
    sendKeyInput();
}

void DynamicsModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    // While the window is open, messages for the keyed processor wait, further type changes
    // included, so they keep their order. Messages for the bands pass at once.
    if (message.subIndex() == KeyedProcessor && m_queue->isScheduled()) {
        m_queue->enqueue(message, route);
        return;
    }
    handleConsoleMessage(message, route);
}

void DynamicsModule::sendAsIs(const ConsoleMessage &message)
{
    // Names the base class outright. An unqualified call would reach this class's own version,
    // whose handler would come back here.
    EmsModule::processConsoleMessage(message, 0);
}

void DynamicsModule::sendBand(int band, quint8 parameter, const QVariant &value, bool replaceable)
{
    EngineMessage out = frame(quint16(band), EngineMessage::Dynamics, parameter, replaceable);
    out.setPayload(value);
    sendToLegs(out, 2);
}

void DynamicsModule::handleConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    // A sub-index above KeyedProcessor is treated as KeyedProcessor, which bounds the array
    // accesses below. The copy in out keeps the number it came with.
    const int sub = qMin<int>(message.subIndex(), KeyedProcessor);
    ConsoleMessage out = message;
    switch (message.parameter()) {
    case 2:
        // Not forwarded: the multiband on/off state reaches the engine only as part of the monitor
        // modes.
        m_multibandOn = message.boolValue() ? 1 : 0;
        sendMonitorModes();
        break;
    case 9:
        // Parameters 9, 10 and 14 arrive in decibels and leave as linear factors, each with its
        // own range. Only the value in the copy changes, so the address stays that of the console
        // message.
        out.setValue(dbToLinear(message.floatValue(0.0f, 40.0f)));
        sendAsIs(out);
        break;
    case 10:
        out.setValue(dbToLinear(message.floatValue(-90.0f, 0.0f)));
        sendAsIs(out);
        break;
    case DynModeParameter:
        changeProcessorType(
            sub, message.intValue(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        break;
    case 14:
        out.setValue(dbToLinear(message.floatValue(-60.0f, 0.0f)));
        sendAsIs(out);
        break;
    // Dropped on purpose, since the link is derived from the stereo flag in sendStereoLink(); the
    // default case would forward the console's value over it.
    case LinkParameter:
        break;
    case KeySelectParameter: {
        if (route == m_keySource)
            break;
        // A key taken at the Fader module is moved to the EQ module, with the rest of the route
        // kept.
        m_keySource = Route::module(route) == EngineMessage::Fader
                          ? Route::withModule(route, EngineMessage::EQ)
                          : route;
        sendKeyInput();
        break;
    }
    case KeyListenParameter:
        changeListen(sub, message.boolValue());
        break;
    case MonitorModeParameter:
        if (sub == KeyedProcessor) {
            m_keyedOn = message.boolValue() ? 1 : 0;
            // The engine value is the inverse of the console's: on sends monitor mode 0, off sends
            // 1.
            out.setValue(!m_keyedOn);
            sendAsIs(out);
        } else {
            m_bandOn[sub] = message.boolValue() ? 1 : 0;
            sendMonitorModes();
        }
        break;
    default:
        sendAsIs(out);
        break;
    }
}

void DynamicsModule::changeListen(int sub, bool listen)
{
    // Stored before anything is sent, because sendMonitorModes() reads the listen flags.
    m_listen[sub] = listen ? 1 : 0;
    if (sub != KeyedProcessor) {
        sendMonitorModes();
        return;
    }
    sendBand(KeyedProcessor, KeyListenParameter, word(m_listen[KeyedProcessor]), false);
    // While the keyed processor is being listened to this is 1, and the loop below sends it to the
    // bands as well. When listening ends it is 0 if the processor is on and 1 if it is off, and
    // the bands get their modes from sendMonitorModes().
    const quint32 monitor = (m_listen[KeyedProcessor] || !m_keyedOn) ? 1 : 0;
    if (m_listen[KeyedProcessor]) {
        for (int band = 0; band <= KeyedProcessor; ++band)
            sendBand(band, MonitorModeParameter, word(monitor), false);
        return;
    }
    sendBand(KeyedProcessor, MonitorModeParameter, word(monitor), false);
    sendMonitorModes();
}

void DynamicsModule::changeProcessorType(int sub, int type)
{
    if (sub == KeyedProcessor) {
        m_keyedType = type;
        // Opens the window before the frames go out, so keyed settings that follow the type wait
        // behind it.
        m_queue->schedule();
        // The meter's console address does not contain the type, so the old entry is removed
        // before the same address is added with the route for the new type.
        unregisterMeter(KeyedProcessor, GainReductionMeter);
        sendKeySelect();
        sendBand(KeyedProcessor, DynModeParameter, QVariant(m_keyedType));
        registerMeter(KeyedProcessor, GainReductionMeter);
        return;
    }
    m_multibandType = type;
    // Clears each band because the old type may have used more meters than the new one: going from
    // 4 to 5 leaves only band 2.
    for (quint8 band = 0; band < KeyedProcessor; ++band)
        unregisterMeter(band, GainReductionMeter);
    sendMultibandTypeFrames();
    registerMultibandMeters();
}

void DynamicsModule::sendMultibandTypeFrames()
{
    // Parameter 3 is 1 on bands 0 and 1 for type 0, and 0 for the other types.
    const quint32 single = m_multibandType == 0 ? 1 : 0;
    sendBand(0, 3, word(single));
    sendBand(1, 3, word(single));
    if (m_multibandType == 5) {
        // Type 5 works on band 2 alone. The flags outlast the type: after a later change to type
        // 4, bands 0 and 1 count as off until the console switches them on.
        m_bandOn[0] = m_bandOn[1] = 0;
        m_bandOn[2] = 1;
        sendBand(1, MonitorModeParameter, word(1));
        sendBand(0, MonitorModeParameter, word(1));
    } else if (m_multibandType == 0) {
        sendBand(1, MonitorModeParameter, word(2));
        sendBand(2, MonitorModeParameter, word(2));
    }
}

void DynamicsModule::registerMultibandMeters()
{
    // Type 4 has a meter for each band, type 5 one on band 2, and other types one on band 0. Call
    // this only once the bands' old meters are gone.
    if (m_multibandType == 4) {
        for (quint8 band = 0; band < KeyedProcessor; ++band)
            registerMeter(band, GainReductionMeter);
    } else {
        registerMeter(m_multibandType == 5 ? 2 : 0, GainReductionMeter);
    }
}

void DynamicsModule::sendMonitorModes()
{
    const bool noListen = !(m_listen[0] || m_listen[1] || m_listen[2] || m_listen[3]);
    if (m_multibandType == 5) {
        sendBand(0, MonitorModeParameter, word(noListen ? 1 : 2));
        sendBand(1, MonitorModeParameter, word(noListen ? 1 : 2));
        sendBand(2, MonitorModeParameter, word(m_multibandOn ? 0 : 1));
    } else if (m_multibandType == 4) {
        for (int band = 0; band < KeyedProcessor; ++band) {
            quint32 mode = 1;
            // With the multiband on, a band gets 0 if on and 1 if off, but 2 when listening is
            // active elsewhere and not on this band. With bands 0 to 2 on and listen set for band
            // 1 only, the modes are 2, 0, 2. With the multiband off, each band gets 1.
            if (m_multibandOn)
                mode = (noListen || m_listen[band]) ? (m_bandOn[band] ? 0 : 1) : 2;
            sendBand(band, MonitorModeParameter, word(mode));
        }
    } else {
        sendBand(0, MonitorModeParameter, word(m_multibandOn ? 0 : 1));
    }
}

void DynamicsModule::sendKeySelect()
{
    // Route 0 stands for no external key, so the selector is 1 only when a key route is stored.
    sendBand(KeyedProcessor, KeySelectParameter, word(m_keySource != 0 ? 1 : 0));
}

void DynamicsModule::sendKeyInput()
{
    sendKeySelect();
    // The first argument, 1, sets this frame apart from the main input, which setSource() sends
    // with 0 and the same parameter 0. Without an external key the payload is the first leg of the
    // channel's source, and both legs receive that one route.
    EngineMessage out = frame(1, EngineMessage::Dynamics, 0);
    out.setPayload(quint64(m_keySource != 0 ? m_keySource : m_source.leg0));
    sendToLegs(out, 2);
}

} // namespace EMS
