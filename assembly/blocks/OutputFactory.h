/*
 * Declares the factory that makes outputs with their meters and audio sources, drawing on two
 * shared factories fixed at construction.
 */
#pragma once

#include "assembly/blocks/IOutputFactory.h"

#include <memory>

namespace Orvenna::Core {
class IAudioSourceFactory;
}

namespace OrvennaCore {

class IMeterFactory;

class OutputFactory : public IOutputFactory
{
    Q_OBJECT
public:
    OutputFactory(std::shared_ptr<Orvenna::Core::IAudioSourceFactory> sourceFactory,
                  std::shared_ptr<IMeterFactory> meterFactory, QObject *parent = nullptr);

    // Returns null without a builder; otherwise the new output is given parent, and nameSource is
    // passed on to the source factory.
    IOutput *createOutput(IConsoleState *consoleState, IOutputOscAddressBuilder *builder,
                          quint16 channelNumber, ChannelType channelType, IInternalSocketInfo *nameSource,
                          QObject *parent) override;

private:
    const std::shared_ptr<Orvenna::Core::IAudioSourceFactory> m_sourceFactory;
    const std::shared_ptr<IMeterFactory> m_meterFactory;
};

} // namespace OrvennaCore
