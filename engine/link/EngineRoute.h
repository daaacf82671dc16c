#pragma once

#include "engine/messages/EngineMessage.h"

namespace EMS {

// A frame header with sequence 0 that names a signal point of the engine; its parameter byte is
// the point number. 0 means no route.
using EngineRoute = quint64;

namespace Point {
constexpr quint8 InputSelector = 0;
constexpr quint8 ModuleInputMeter = 200;
constexpr quint8 InputStageMeter = 202;
constexpr quint8 PreMute = 203;
constexpr quint8 PreFade = 204;
constexpr quint8 Output = 206;
constexpr quint8 ProcessorMeter = 208;
constexpr quint8 KeyedMeter = 209;
} // namespace Point

namespace Route {

constexpr EngineRoute make(quint16 channel, quint16 port, quint8 module, quint8 point)
{
    return (quint64(channel) << 48) | (quint64(port) << 32) | (quint64(module) << 24) |
           (quint64(point) << 16);
}
constexpr quint16 channel(EngineRoute route)
{
    return quint16(route >> 48);
}
constexpr quint16 port(EngineRoute route)
{
    return quint16(route >> 32);
}
constexpr quint8 module(EngineRoute route)
{
    return quint8(route >> 24);
}
constexpr quint8 point(EngineRoute route)
{
    return quint8(route >> 16);
}
constexpr EngineRoute withoutSequence(EngineRoute route)
{
    return route & ~quint64(0xFFFF);
}
constexpr EngineRoute withPoint(EngineRoute route, quint8 point)
{
    return make(channel(route), port(route), module(route), point);
}
constexpr EngineRoute withChannel(EngineRoute route, quint16 newChannel)
{
    return make(newChannel, port(route), module(route), point(route));
}
constexpr EngineRoute withModule(EngineRoute route, quint8 newModule)
{
    return make(channel(route), port(route), newModule, point(route));
}

} // namespace Route

// Two routes, one per leg.
struct LegRoutes
{
    EngineRoute leg0 = 0;
    EngineRoute leg1 = 0;

    EngineRoute operator[](int leg) const { return leg == 0 ? leg0 : leg1; }
    bool operator==(const LegRoutes &other) const { return leg0 == other.leg0 && leg1 == other.leg1; }
    bool operator!=(const LegRoutes &other) const { return !(*this == other); }
};

// The routes of an engine module's two legs at one point.
constexpr LegRoutes legRoutes(quint16 engineChannel, quint8 module, quint8 point)
{
    return {Route::make(engineChannel, 0, module, point),
            Route::make(quint16(engineChannel + 1), 0, module, point)};
}

// A frame addressed by a route, the route's point replaced by the parameter.
EngineMessage frameAt(EngineRoute route, quint8 parameter, bool replaceable);
// A frame whose header is the route itself, carrying another route as payload.
EngineMessage routeFrame(EngineRoute header, EngineRoute payload, bool replaceable);

// Pan laws: 0.7 at the centre, 1 at the own side, 0 at the far side.
float leftPanLaw(float pan);
float rightPanLaw(float pan);

// 10^(dB/20), and 0 at or below -145 dB.
float dbToLinear(float db);
// The same after clamping to minimum .. maximum.
float dbToLinear(float db, float minimum, float maximum);

} // namespace EMS
