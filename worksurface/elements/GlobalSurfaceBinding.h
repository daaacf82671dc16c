/*
 * Declares a QML object that holds two brightness levels for the whole surface and follows a
 * connection to deliver them. It can be filled in any order, because levels set before the
 * connection are stored and sent once one is assigned. The surface is looked up anew for each use
 * and may be null.
 */
#pragma once

#include "serial/SurfaceConnection.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

// The two surface-wide brightness levels, sent to every section and again after each rebuild.
class GlobalSurfaceBinding : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(SurfaceConnection *connection READ connection WRITE setConnection)
    Q_PROPERTY(int surfaceBrightness READ surfaceBrightness WRITE setSurfaceBrightness NOTIFY
                   surfaceBrightnessChanged)
    Q_PROPERTY(int surfaceOverBrightness READ surfaceOverBrightness WRITE setSurfaceOverBrightness NOTIFY
                   surfaceOverBrightnessChanged)
public:
    using QObject::QObject;

    SurfaceConnection *connection() const { return m_connection; }
    void setConnection(SurfaceConnection *connection);
    int surfaceBrightness() const { return m_brightness; }
    void setSurfaceBrightness(int brightness);
    int surfaceOverBrightness() const { return m_overBrightness; }
    void setSurfaceOverBrightness(int brightness);

    void classBegin() override {}
    // Nothing waits for completion, as each setter already acts when its property is assigned.
    void componentComplete() override {}

signals:
    void surfaceBrightnessChanged();
    void surfaceOverBrightnessChanged();

public slots:
    void resendValuesToSurface();

private:
    Orvenna::Worksurface::Surface *surface() const
    {
        return m_connection ? m_connection->surface() : nullptr;
    }

    // Turns null when the connection is destroyed, after which surface gives null and levels are
    // only stored.
    QPointer<SurfaceConnection> m_connection;
    // Identifies the one signal link to the current connection, so that setConnection can remove
    // exactly that.
    QMetaObject::Connection m_surfaceLink;
    // Both levels start at 0 and are sent as such on connecting, so leaving a property unset still
    // sets that level on the surface.
    uint8_t m_brightness = 0;
    uint8_t m_overBrightness = 0;
};
