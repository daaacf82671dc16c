/*
 * Keeps the two brightness levels and passes them to the running surface. A change is stored and
 * announced even with no surface present, and both levels are sent when a connection is set or
 * reports a changed surface.
 */
#include "elements/GlobalSurfaceBinding.h"

void GlobalSurfaceBinding::setConnection(SurfaceConnection *connection)
{
    // Without this, an earlier connection would keep triggering resends, and setting the same one
    // twice would double them.
    QObject::disconnect(m_surfaceLink);
    m_connection = connection;
    if (!connection)
        return;
    m_surfaceLink = connect(connection, &SurfaceConnection::surfaceChanged, this,
                            &GlobalSurfaceBinding::resendValuesToSurface);
    // The surface may already be running, in which case no change signal would come to deliver the
    // levels.
    resendValuesToSurface();
}

void GlobalSurfaceBinding::setSurfaceBrightness(int brightness)
{
    // The cast turns negative numbers into large ones, so one comparison rejects both -1 and 256
    // and the old level stays.
    if (unsigned(brightness) > 255 || brightness == m_brightness)
        return;
    m_brightness = uint8_t(brightness);
    emit surfaceBrightnessChanged();
    if (auto *running = surface())
        running->setBrightness(m_brightness);
}

void GlobalSurfaceBinding::setSurfaceOverBrightness(int brightness)
{
    if (unsigned(brightness) > 255 || brightness == m_overBrightness)
        return;
    m_overBrightness = uint8_t(brightness);
    emit surfaceOverBrightnessChanged();
    if (auto *running = surface())
        running->setOverBrightness(m_overBrightness);
}

void GlobalSurfaceBinding::resendValuesToSurface()
{
    if (auto *running = surface()) {
        running->setBrightness(m_brightness);
        running->setOverBrightness(m_overBrightness);
    }
}
