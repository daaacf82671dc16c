/*
 * Creates the full set of bands for one equaliser, with the count taken from the console settings
 * and each band made by a separate factory.
 */
#pragma once

#include "assembly/blocks/IEqualiserBandsFactory.h"

#include <memory>

namespace Orvenna::Core {
class IConsoleSettings;
}

namespace OrvennaCore {

class IEqualiserBandFactory;

class EqualiserBandsFactory : public IEqualiserBandsFactory
{
    Q_OBJECT
public:
    EqualiserBandsFactory(std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
                          IEqualiserBandFactory *bandFactory, QObject *parent = nullptr);

    QVector<IEqualiserBand *> createBands(IEqualiserOscAddressBuilder *builder, IConsoleState *consoleState,
                                          quint16 channelNumber, ChannelType channelType,
                                          QObject *parent) override;

private:
    const std::shared_ptr<Orvenna::Core::IConsoleSettings> m_settings;
    // Not owned, and called without a null check, so it must be set and outlive this object.
    IEqualiserBandFactory *const m_bandFactory;
};

} // namespace OrvennaCore
