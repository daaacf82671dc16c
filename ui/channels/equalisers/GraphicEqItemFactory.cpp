/*
 * Builds a graphic equaliser's UI item from the bottom up: band wrappers, the model over them, two
 * meters and two sockets, then the item that holds them. No signals are relayed here, since
 * GraphicEqBand and GraphicEqItem connect to the core in their own constructors. The objects share
 * the caller's parent.
 */
#include "ui/channels/equalisers/GraphicEqItemFactory.h"

#include "ui/channels/equalisers/GraphicEqBand.h"
#include "ui/channels/equalisers/GraphicEqBandModel.h"
#include "ui/channels/equalisers/GraphicEqItem.h"
#include "ui/channels/meters/IMeterFactory.h"
#include "ui/channels/meters/Meter.h"

#include "model/blocks/IGraphicEqualiser.h"
#include "model/blocks/IGraphicEqualiserBand.h"
#include "ui/io/sockets/ISocketFactory.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

namespace UserInterface {

GraphicEqItemFactory::GraphicEqItemFactory(ISocketFactory *sockets, IMeterFactory *meters, QObject *parent)
    : QObject(parent), m_sockets(sockets), m_meters(meters)
{}

IGraphicEqItem *GraphicEqItemFactory::create(OrvennaCore::IGraphicEqualiser *equaliser, QObject *parent)
{
    QList<IGraphicEqBand *> bands;
    // The model takes its rows from this order, so row n is the core's band n.
    for (Orvenna::Core::IGraphicEqualiserBand *band : equaliser->bands())
        bands.append(new GraphicEqBand(band, parent));
    auto *bandModel = new GraphicEqBandModel(bands, parent);
    Meter *inputMeter = m_meters->createMeter(equaliser->inputMeter(), parent);
    Meter *outputMeter = m_meters->createMeter(equaliser->outputMeter(), parent);
    // The equaliser's input is a receiver and its output a sender.
    ReceiverSocket *receiver = m_sockets->createReceiverSocket(equaliser->inputSocket(), parent);
    SenderSocket *sender = m_sockets->createSenderSocket(equaliser->outputSocket(), parent);
    return new GraphicEqItem(equaliser, bandModel, inputMeter, outputMeter, receiver, sender, parent);
}

} // namespace UserInterface
