/*
 * Creates dynamics processors, each with a meter from the shared meter factory, and announces them
 * by signal. The dynamics type passed in tells the processor which kind of block it serves.
 */
#pragma once

#include "assembly/blocks/IDynamicsProcessorFactory.h"

#include <memory>

namespace OrvennaCore {

class IMeterFactory;

class DynamicsProcessorFactory : public IDynamicsProcessorFactory
{
    Q_OBJECT
public:
    explicit DynamicsProcessorFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent = nullptr);

    IControllableDynamicsProcessor *createDynamicsProcessor(IConsoleState *consoleState,
                                                            IDynamicsProcessorOscAddressBuilder *builder,
                                                            quint16 channelNumber, ChannelType channelType,
                                                            DynamicsType dynamicsType,
                                                            QObject *parent) override;

private:
    // Used without a null check for each processor, so it must be set at construction.
    const std::shared_ptr<IMeterFactory> m_meterFactory;
};

} // namespace OrvennaCore
