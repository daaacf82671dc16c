/*
 * Creates single equaliser bands, each with a meter from the shared meter factory, and announces
 * them by signal. The caller numbers the bands through the band index.
 */
#pragma once

#include "assembly/blocks/IEqualiserBandFactory.h"

#include "model/blocks/IEqualiserBand.h"

#include <QVector>

#include <memory>

namespace OrvennaCore {

class IMeterFactory;

class EqualiserBandFactory : public IEqualiserBandFactory
{
    Q_OBJECT
public:
    explicit EqualiserBandFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent = nullptr);

    IEqualiserBand *createEqualiserBand(IOscAddressBuilder *builder, IConsoleState *consoleState,
                                        quint16 channelNumber, ChannelType channelType, quint8 bandIndex,
                                        QObject *parent) override;

private:
    // Not checked for null before use, so it must be set.
    const std::shared_ptr<IMeterFactory> m_meterFactory;
};

} // namespace OrvennaCore
