/*
 * Builds engine frames from packed routes and turns pan and decibel settings into linear gains.
 */
#include "engine/link/EngineRoute.h"

#include <QtGlobal>

#include <cmath>

namespace EMS {

EngineMessage frameAt(EngineRoute route, quint8 parameter, bool replaceable)
{
    return EngineMessage(Route::channel(route), Route::port(route),
                         EngineMessage::EngineModule(Route::module(route)), parameter, replaceable);
}

EngineMessage routeFrame(EngineRoute header, EngineRoute payload, bool replaceable)
{
    // The route's own point goes in as the parameter, so the header stays equal to the route.
    EngineMessage message = frameAt(header, Route::point(header), replaceable);
    message.setPayload(quint64(payload));
    return message;
}

float leftPanLaw(float pan)
{
    return pan <= 0.0f ? 0.7f - 0.3f * pan : 0.7f * (1.0f - pan);
}

float rightPanLaw(float pan)
{
    return pan <= 0.0f ? 0.7f * (pan + 1.0f) : 0.3f * pan + 0.7f;
}

float dbToLinear(float db)
{
    // Written as a negation so that NaN gives 0 too; -20 dB gives 0.1.
    if (!(db > -145.0f))
        return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

float dbToLinear(float db, float minimum, float maximum)
{
    return dbToLinear(qBound(minimum, db, maximum));
}

} // namespace EMS
