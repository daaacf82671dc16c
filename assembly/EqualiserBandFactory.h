/*
 * Creates equaliser bands for channels, holding a shared meter factory for its whole life, and
 * tells which band types a band index permits.
 */
#pragma once

#include "IEqualiserBandFactory.h"

#include "model/IEqualiserBand.h"

#include <QVector>

#include <memory>

namespace OrvennaCore {

// A forward declaration is enough here, since a shared_ptr member can point to an incomplete type.
class IMeterFactory;

class EqualiserBandFactory : public IEqualiserBandFactory
{
    Q_OBJECT
public:
    explicit EqualiserBandFactory(std::shared_ptr<IMeterFactory> meterFactory, QObject *parent = nullptr);

    IEqualiserBand *createEqualiserBand(IOscAddressBuilder *builder, IConsoleState *consoleState,
                                        quint16 channelNumber, ChannelType channelType, quint8 bandIndex,
                                        QObject *parent) override;

    // Band 0 adds the low shelf, band 3 the high shelf; bands past 3 permit nothing.
    static QVector<EqualiserBandType> permittedBandTypes(quint8 bandIndex);

private:
    // Being const, the meter factory has to be set in the constructor and cannot be exchanged
    // later.
    const std::shared_ptr<IMeterFactory> m_meterFactory;
};

} // namespace OrvennaCore
