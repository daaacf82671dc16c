/*
 * Assembles a graphic equaliser with a fixed number of bands, an input and an output meter, and
 * one internal socket at each end. Number and address come from the address builder; both sockets
 * share one name source. Each meter is given to its socket as well as to the equaliser. The
 * finished equaliser is announced by a signal and returned.
 */
#include "assembly/blocks/GraphicEqualiserFactory.h"

#include "assembly/console/InternalSocketInfo.h"
#include "assembly/console/InternalSockets.h"

#include "model/addresses/IGraphicsEqualiserOscAddressBuilder.h"
#include "model/blocks/GraphicEqualiser.h"
#include "model/blocks/GraphicEqualiserBand.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/meters/IMeterFactory.h"

namespace OrvennaCore {

GraphicEqualiserFactory::GraphicEqualiserFactory(
    std::shared_ptr<IMeterFactory> meterFactory,
    std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
    std::shared_ptr<IGangControllerFactory> gangControllerFactory,
    std::shared_ptr<IScopeManager> scopeManager, QObject *parent)
    : IGraphicEqualiserFactory(parent), m_meterFactory(std::move(meterFactory)),
      m_socketFactory(std::move(socketFactory)), m_gangControllerFactory(std::move(gangControllerFactory)),
      m_scopeManager(std::move(scopeManager))
{}

IGraphicEqualiser *
GraphicEqualiserFactory::createGraphicEqualiser(IConsoleState *consoleState,
                                                IGraphicsEqualiserOscAddressBuilder *builder, QObject *parent)
{
    // Gang controller factory and scope manager are not part of this check, as they are only
    // passed on here.
    if (!builder || !m_meterFactory || !m_socketFactory)
        return nullptr;
    const QString address = builder->address();
    const int number = builder->number();

    // Band indexes run from 0 to 31, and each index also selects the band's frequency.
    QVector<Orvenna::Core::IGraphicEqualiserBand *> bands;
    bands.reserve(BandCount);
    for (int index = 0; index < BandCount; ++index)
        bands.append(new Orvenna::Core::GraphicEqualiserBand(
            consoleState, quint16(number), quint16(index),
            Orvenna::Core::GraphicEqualiserBand::bandFrequency(index), parent));

    auto inputMeter = m_meterFactory->createInputMeter(address);
    auto outputMeter = m_meterFactory->createOutputMeter(address);
    // Numbers count from 0 but names from 1: number 0 is shown as "GEQ 1" with display number 1.
    auto *nameSource = new InternalSocketInfo(number, QStringLiteral("GEQ %1").arg(number + 1), number + 1,
                                              m_scopeManager, parent);
    // The two ends have the same kind and differ in path: the receiver uses the source address,
    // the sender below the signal address.
    auto inputSocket = m_socketFactory->createInternalReceiverSocket(
        InternalSockets::GraphicEqualiserKind, builder->sourceAddress(), nameSource, inputMeter,
        InternalSockets::SingleSide, PerSnapshot);
    auto outputSocket = m_socketFactory->createInternalSenderSocket(
        InternalSockets::GraphicEqualiserKind, builder->signalAddress(), nameSource, outputMeter,
        InternalSockets::SingleSide, PerSnapshot);

    // Comes last because the constructor takes the finished bands, meters and sockets.
    auto *equaliser = new GraphicEqualiser(consoleState, address, number, bands, inputMeter, outputMeter,
                                           inputSocket, outputSocket, m_gangControllerFactory, parent);
    emit graphicEqualiserCreated(equaliser);
    return equaliser;
}

} // namespace OrvennaCore
