/*
 * Connects an insert's output to its destination and keeps the routes of its sends and returns
 * with their trims. Changes of source, return, destination, stereo or switch state are stored
 * first and then pushed out by applyRouting. In automix the output goes through the two fader legs
 * in series, with an optional device between them, instead of to the destination. The
 * outputRouteChanged signal tells listeners when a return or switch change may have moved the
 * output.
 */
#include "engine/modules/InsertModule.h"

namespace EMS {

namespace {
constexpr quint8 GainParameter = 1;
constexpr quint8 OutputTrimParameter = 60;

bool isIoPoint(EngineRoute route)
{
    return Route::module(route) == EngineMessage::IOmodule;
}
} // namespace

InsertModule::InsertModule(quint8 stereo, quint16 engineChannel, quint16 consoleNumber, int channelType,
                           LegRoutes source, LegRoutes destination,
                           std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, QObject *parent)
    : EmsModule(std::move(sender), stereo, engineChannel, parent), m_consoleNumber(consoleNumber),
      m_channelType(channelType), m_source(source), m_destination(destination)
{}

void InsertModule::setStereo(quint8 stereo)
{
    EmsModule::setStereo(stereo);
    applyRouting();
}

void InsertModule::disconnectInput(EngineRoute input)
{
    // Route 0 on an input selector disconnects what fed it.
    post(routeFrame(Route::withPoint(input, Point::InputSelector), 0, false));
}

void InsertModule::applyRouting()
{
    const LegRoutes out = outputRoutes();
    if (m_automixActive == 1) {
        const EngineRoute faderLeg0 =
            Route::make(engineChannel(), 0, EngineMessage::Fader, Point::InputSelector);
        const EngineRoute faderLeg1 = Route::withChannel(faderLeg0, quint16(engineChannel() + 1));
        const EngineRoute faderLeg0Output = Route::withPoint(faderLeg0, Point::Output);
        // Automix runs from the output through fader leg 0 and the device to fader leg 1. Without
        // a device leg 0 feeds leg 1 directly, so the chain stays closed.
        post(routeFrame(faderLeg0, out.leg0, false));
        if (m_automixRoute != 0) {
            post(routeFrame(Route::withPoint(m_automixRoute, Point::InputSelector), faderLeg0Output, false));
            post(routeFrame(faderLeg1, Route::withPoint(m_automixRoute, Point::Output), false));
        } else {
            post(routeFrame(faderLeg1, faderLeg0Output, false));
        }
        return;
    }
    if (m_destination.leg0 != 0)
        post(routeFrame(m_destination.leg0, out.leg0, false));
    // A mono strip still writes leg 1's destination, with route 0, so a former stereo feed does
    // not stay connected.
    if (m_destination.leg1 != 0)
        post(routeFrame(m_destination.leg1, stereo() ? out.leg1 : 0, false));
}

void InsertModule::setDestination(const LegRoutes &routes)
{
    if (routes == m_destination)
        return;
    // Old destinations are cleared before the field is overwritten, as their routes are not known
    // afterwards.
    for (EngineRoute old : {m_destination.leg0, m_destination.leg1})
        if (old != 0)
            post(routeFrame(old, 0, false));
    m_destination = routes;
    applyRouting();
}

void InsertModule::setSource(const LegRoutes &routes)
{
    if (routes == m_source)
        return;
    m_source = routes;
    applyRouting();
    // Sends tap the insert's source, so they must follow it; side B is served only in stereo.
    for (EngineRoute send : m_sendsA)
        if (send != 0)
            post(routeFrame(Route::withPoint(send, Point::InputSelector), m_source.leg0, false));
    if (stereo())
        for (EngineRoute send : m_sendsB)
            if (send != 0)
                post(routeFrame(Route::withPoint(send, Point::InputSelector), m_source.leg1, false));
}

void InsertModule::setAutomix(int active, int device)
{
    if (active == m_automixActive && device == m_automixDevice)
        return;
    m_automixActive = active;
    m_automixDevice = device;
    // Device 1 uses port 32 and other non-zero devices port 33; device 0 or automix off gives no
    // route.
    const EngineRoute route = active == 1 && device != 0 ? Route::make(m_consoleNumber, device == 1 ? 32 : 33,
                                                                       EngineMessage::IOmodule, Point::Output)
                                                         : 0;
    // The previous device's input is released first, as applyRouting deals only with the new
    // route.
    if (route != m_automixRoute && m_automixRoute != 0)
        disconnectInput(m_automixRoute);
    m_automixRoute = route;
    applyRouting();
}

void InsertModule::sendReturnTrims()
{
    const float gain = dbToLinear(m_returnTrim);
    for (EngineRoute recordingReturn : {m_return.leg0, m_return.leg1}) {
        // Only IO points are sent the trim; returns in other engine modules are left alone.
        if (!isIoPoint(recordingReturn))
            continue;
        EngineMessage out = frameAt(recordingReturn, OutputTrimParameter, true);
        out.setPayload(gain);
        post(out);
    }
}

void InsertModule::sendSendTrims()
{
    const float gain = dbToLinear(m_sendTrim);
    auto sendTo = [&](const QVector<EngineRoute> &sends) {
        for (EngineRoute send : sends) {
            if (!isIoPoint(send))
                continue;
            EngineMessage out = frameAt(send, GainParameter, true);
            out.setPayload(gain);
            post(out);
        }
    };
    sendTo(m_sendsA);
    if (stereo())
        sendTo(m_sendsB);
}

void InsertModule::setReturn(int leg, EngineRoute route)
{
    // The sequence part is stripped before comparing, so the same point with another sequence does
    // not count as a change.
    route = Route::withoutSequence(route);
    EngineRoute &stored = leg == 0 ? m_return.leg0 : m_return.leg1;
    if (stored == route)
        return;
    stored = route;
    applyRouting();
    // A new return point has not been sent the trim yet, so it goes out again.
    sendReturnTrims();
    // Listeners are told only while the insert is switched in; parameter 180 tells them when it is
    // switched later.
    if (m_switchedIn)
        emit outputRouteChanged();
}

void InsertModule::processConsoleMessage(const ConsoleMessage &message, EngineRoute route)
{
    switch (message.parameter()) {
    case 0:
    case 1:
        setReturn(message.parameter(), route);
        break;
    case 30:
        m_returnTrim = message.floatValue(-20.0f, 20.0f);
        sendReturnTrims();
        break;
    case 60:
        m_sendTrim = message.floatValue(-20.0f, 20.0f);
        sendSendTrims();
        break;
    case 160:
        m_sendsA.append(route);
        break;
    case 161:
        m_sendsB.append(route);
        break;
    case 162:
        m_sendsA.removeAll(route);
        m_sendsB.removeAll(route);
        break;
    case 180: {
        const bool switchedIn = message.boolValue();
        if (switchedIn == m_switchedIn)
            break;
        m_switchedIn = switchedIn;
        // Routing goes out before the signal, so listeners react after the new frames have been
        // posted.
        applyRouting();
        emit outputRouteChanged();
        break;
    }
    default:
        break;
    }
}

} // namespace EMS
