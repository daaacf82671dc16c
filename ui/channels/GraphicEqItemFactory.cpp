/*
 * Assembles the view-side graphic equaliser: one wrapper per core band, a model over them, two
 * meters and two sockets. The parts are built first because the item takes them in its
 * constructor, and they are given the caller's parent, not the item.
 */
#include "GraphicEqItemFactory.h"

#include "GraphicEqBand.h"
#include "GraphicEqBandModel.h"
#include "GraphicEqItem.h"
#include "IMeterFactory.h"
#include "Meter.h"

#include "io/sockets/ISocketFactory.h"
#include "io/sockets/ReceiverSocket.h"
#include "io/sockets/SenderSocket.h"
#include "model/IGraphicEqualiser.h"
#include "model/IGraphicEqualiserBand.h"

namespace UserInterface {

GraphicEqItemFactory::GraphicEqItemFactory(ISocketFactory *sockets, IMeterFactory *meters, QObject *parent)
    : QObject(parent), m_sockets(sockets), m_meters(meters)
{}

// The equaliser must not be null, as its bands are read straight away.
IGraphicEqItem *GraphicEqItemFactory::create(OrvennaCore::IGraphicEqualiser *equaliser, QObject *parent)
{
    QList<IGraphicEqBand *> bands;
    // The list keeps the core's order, so entry 0 wraps the core's first band.
    for (Orvenna::Core::IGraphicEqualiserBand *band : equaliser->bands())
        bands.append(new GraphicEqBand(band, parent));
    auto *bandModel = new GraphicEqBandModel(bands, parent);
    Meter *inputMeter = m_meters->createMeter(equaliser->inputMeter(), parent);
    Meter *outputMeter = m_meters->createMeter(equaliser->outputMeter(), parent);
    ReceiverSocket *receiver = m_sockets->createReceiverSocket(equaliser->inputSocket(), parent);
    SenderSocket *sender = m_sockets->createSenderSocket(equaliser->outputSocket(), parent);
    return new GraphicEqItem(equaliser, bandModel, inputMeter, outputMeter, receiver, sender, parent);
}

} // namespace UserInterface
