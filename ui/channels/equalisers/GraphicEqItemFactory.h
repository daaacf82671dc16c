/*
 * Creates graphic equaliser items with the help of a socket factory and a meter factory, both
 * passed in, not deleted here, and needed for as long as create() is called.
 */
#pragma once

#include "ui/channels/equalisers/IGraphicEqItemFactory.h"

#include <QObject>

namespace UserInterface {

class IMeterFactory;
class ISocketFactory;

class GraphicEqItemFactory : public QObject, public IGraphicEqItemFactory
{
    Q_OBJECT

public:
    GraphicEqItemFactory(ISocketFactory *sockets, IMeterFactory *meters, QObject *parent = nullptr);

    IGraphicEqItem *create(OrvennaCore::IGraphicEqualiser *equaliser, QObject *parent) override;

private:
    ISocketFactory *const m_sockets;
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
