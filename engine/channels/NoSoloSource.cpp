/*
 * Mixes up to three sources into a stereo pair through matrix nodes. A console message stores a
 * route for one position and posts it to that matrix input, after which all nodes are worked out
 * again from the stored routes. A route of 0 means that the position has no source.
 */
#include "engine/channels/NoSoloSource.h"

#include "engine/channels/DownmixGain.h"

#include "engine/link/IEngineMessageSender.h"

namespace Orvenna::Engine {

namespace {
// Indexed by Position, so the order must stay left, centre, right.
constexpr quint16 inputChannels[] = {23, 24, 25};
constexpr quint16 OutputPorts[] = {23, 24};
constexpr quint8 NodeGain = 36;
constexpr quint8 NodeMode = 38;
} // namespace

NoSoloSource::NoSoloSource(std::shared_ptr<IEngineMessageSender> sender) : m_sender(std::move(sender)) {}

NoSoloSource::Position NoSoloSource::positionFor(quint8 parameter)
{
    if (parameter == 1)
        return Right;
    if (parameter == 225)
        return Centre;
    return Left;
}

EMS::EngineRoute NoSoloSource::inputRoute(quint8 parameter) const
{
    return EMS::Route::make(inputChannels[positionFor(parameter)], 0, EMS::EngineMessage::Matrix,
                            EMS::Point::InputSelector);
}

void NoSoloSource::post(quint16 channel, quint16 port, quint8 parameter, const QVariant &payload)
{
    if (!m_sender)
        return;
    EMS::EngineMessage frame(channel, port, EMS::EngineMessage::Matrix, parameter, true);
    frame.setPayload(payload);
    m_sender->post(frame);
}

void NoSoloSource::processConsoleMessage(const EMS::ConsoleMessage &message, EMS::EngineRoute route)
{
    const quint8 parameter = message.parameter();
    if (parameter != 0 && parameter != 1 && parameter != 225)
        return;
    const Position position = positionFor(parameter);
    // A repeated route posts nothing.
    if (m_sources[position] == route)
        return;
    m_sources[position] = route;
    if (m_sender) {
        EMS::EngineMessage frame(inputChannels[position], 0, EMS::EngineMessage::Matrix, 0, true);
        frame.setPayload(quint64(route));
        m_sender->post(frame);
    }
    updateNodes();
}

// Sets the three input trims to unity; nodes are left until a source arrives.
void NoSoloSource::start()
{
    constexpr quint8 InputTrim = 1;
    for (quint16 channel : inputChannels)
        post(channel, 0, InputTrim, 1.0f);
}

// Each input keeps its fixed place in the layout, so a right-only source stays right.
void NoSoloSource::updateNodes()
{
    // A centre source makes the layout three wide, otherwise a right source makes it a pair, and a
    // left source alone counts as mono.
    const int layout = m_sources[Centre] != 0 ? 2 : (m_sources[Right] != 0 ? 1 : 0);
    // Right is the last position of its layout: 1 in a pair, 2 with a centre.
    const int layoutPosition[PositionCount] = {0, 1, layout == 2 ? 2 : 1};
    // Every position is redone because one source changes the gains of the others: left alone goes
    // to both sides at 0.7079, with right added to the left side at 1, and with centre at 0.4467.
    for (int position = Left; position < PositionCount; ++position) {
        const quint16 channel = inputChannels[position];
        const bool hasSource = m_sources[position] != 0;
        for (quint16 port : OutputPorts)
            post(channel, port, NodeMode, QVariant::fromValue(hasSource ? 0u : 256u));
        if (!hasSource)
            continue;
        for (int side = 0; side < 2; ++side)
            post(channel, OutputPorts[side], NodeGain,
                 downmixGain(layout, layoutPosition[position], 1, side));
    }
}

} // namespace Orvenna::Engine
