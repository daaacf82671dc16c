/*
 * Creates equalisers for channels by combining the results of a bands factory, a passband factory
 * and an audio source factory. The name source is supplied by the caller and passed on to the side
 * source, so the equaliser needs no naming logic here.
 */
#pragma once

#include "assembly/blocks/IEqualiserFactory.h"

#include <memory>

namespace OrvennaCore {
class IEqualiserBandsFactory;
class IMeterFactory;
class IPassbandFactory;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IAudioSourceFactory;

class EqualiserFactory : public IEqualiserFactory
{
    Q_OBJECT
public:
    EqualiserFactory(OrvennaCore::IEqualiserBandsFactory *bandsFactory,
                     OrvennaCore::IPassbandFactory *passbandFactory,
                     std::shared_ptr<OrvennaCore::IMeterFactory> meterFactory,
                     std::shared_ptr<IAudioSourceFactory> sourceFactory, QObject *parent = nullptr);

    OrvennaCore::IEqualiser *createEqualiser(OrvennaCore::IEqualiserOscAddressBuilder *builder,
                                             OrvennaCore::IConsoleState *consoleState, quint16 channelNumber,
                                             OrvennaCore::ChannelType channelType,
                                             OrvennaCore::IInternalSocketInfo *nameSource,
                                             QObject *parent) override;

private:
    // This pointer and the passband factory are not owned; both must outlive this object. They are
    // used without a null check.
    OrvennaCore::IEqualiserBandsFactory *const m_bandsFactory;
    OrvennaCore::IPassbandFactory *const m_passbandFactory;
    // Asked here only for the null meter, which fills both sides of the side source.
    const std::shared_ptr<OrvennaCore::IMeterFactory> m_meterFactory;
    const std::shared_ptr<IAudioSourceFactory> m_sourceFactory;
};

} // namespace Orvenna::Core
