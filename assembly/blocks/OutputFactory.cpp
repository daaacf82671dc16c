/*
 * Builds an output block from an address builder: it makes a meter for the builder's address,
 * wires that meter's sides into an audio source, and hands both to the new Output. The channel
 * type decides between a three-sided and a two-sided meter and source. Each output made is
 * announced through outputCreated before it is returned.
 */
#include "assembly/blocks/OutputFactory.h"

#include "assembly/channels/IAudioSourceFactory.h"
#include "assembly/console/InternalSockets.h"

#include "model/addresses/IOutputOscAddressBuilder.h"
#include "model/blocks/Output.h"
#include "model/channels/IAudioSource.h"
#include "model/meters/ILcrMeter.h"
#include "model/meters/IMeterFactory.h"

namespace OrvennaCore {

OutputFactory::OutputFactory(std::shared_ptr<Orvenna::Core::IAudioSourceFactory> sourceFactory,
                             std::shared_ptr<IMeterFactory> meterFactory, QObject *parent)
    : IOutputFactory(parent), m_sourceFactory(std::move(sourceFactory)),
      m_meterFactory(std::move(meterFactory))
{}

IOutput *OutputFactory::createOutput(IConsoleState *consoleState, IOutputOscAddressBuilder *builder,
                                     quint16 channelNumber, ChannelType channelType,
                                     IInternalSocketInfo *nameSource, QObject *parent)
{
    // Without a builder there is no address or number, so nothing is made and no signal is sent.
    if (!builder)
        return nullptr;
    const QString address = builder->address();
    const int dataScope = InternalSockets::blockDataScope(channelType);
    std::shared_ptr<IStereoMeter> meter;
    std::unique_ptr<Orvenna::Core::IAudioSource> source;
    if (channelType == MasterChannelType) {
        auto lcrMeter = m_meterFactory->createLcrMeter(address);
        source = m_sourceFactory->createLcrSource(address, InternalSockets::ChannelOutputKind, nameSource,
                                                  lcrMeter->left(), lcrMeter->right(), lcrMeter->center(),
                                                  dataScope);
        // Moved only after the three sides were taken for the source, since the move leaves
        // lcrMeter empty.
        meter = std::move(lcrMeter);
    } else {
        meter = m_meterFactory->createStereoMeter(address);
        source = m_sourceFactory->createStereoSource(address, InternalSockets::ChannelOutputKind, nameSource,
                                                     meter->left(), meter->right(), dataScope);
    }
    auto *output = new Output(consoleState, address, builder->number(), channelNumber, channelType,
                              std::move(source), std::move(meter), parent);
    // Directly connected slots run here, so they see the finished output before the caller has the
    // pointer.
    emit outputCreated(output);
    return output;
}

} // namespace OrvennaCore
