#pragma once

#include "Surface.h"
#include "serial/QmlControllerConnection.h"

#include <QObject>

#include <memory>

// Owns the running surface; every binding and software control is given this object.
class SurfaceConnection : public QObject
{
    Q_OBJECT
public:
    SurfaceConnection(std::shared_ptr<Orvenna::Worksurface::QmlControllerConnection> controllers,
                      QObject *parent);
    ~SurfaceConnection() override;

    Orvenna::Worksurface::Surface *surface() const { return m_surface.get(); }
    // An empty surface keeps the previous one and emits nothing.
    void setSurface(std::unique_ptr<Orvenna::Worksurface::Surface> surface);
    std::shared_ptr<Orvenna::Worksurface::QmlControllerConnection> softwareControllerConnection() const
    {
        return m_controllers;
    }

signals:
    void surfaceChanged();

private:
    std::unique_ptr<Orvenna::Worksurface::Surface> m_surface;
    std::shared_ptr<Orvenna::Worksurface::QmlControllerConnection> m_controllers;
};
