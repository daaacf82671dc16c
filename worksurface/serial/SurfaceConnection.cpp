#include "serial/SurfaceConnection.h"

SurfaceConnection::SurfaceConnection(
    std::shared_ptr<Orvenna::Worksurface::QmlControllerConnection> controllers, QObject *parent)
    : QObject(parent), m_controllers(std::move(controllers))
{}

SurfaceConnection::~SurfaceConnection() = default;

void SurfaceConnection::setSurface(std::unique_ptr<Orvenna::Worksurface::Surface> surface)
{
    if (!surface)
        return;
    m_surface = std::move(surface);
    emit surfaceChanged();
}
