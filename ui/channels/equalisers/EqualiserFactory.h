/*
 * Creates parametric equaliser wrappers on request. It holds just the three factories that supply
 * the parts, which are passed in, never deleted here, and have to stay alive as long as create()
 * may be called.
 */
#pragma once

#include "ui/channels/equalisers/IEqualiserFactory.h"

#include <QObject>

namespace UserInterface {

class IAudioSourceFactory;
class IEqualiserBandsFactory;
class IPassbandFactory;

class EqualiserFactory : public QObject, public IEqualiserFactory
{
    Q_OBJECT

public:
    EqualiserFactory(IPassbandFactory *passbands, IEqualiserBandsFactory *bands, IAudioSourceFactory *sources,
                     QObject *parent = nullptr);

    Equaliser *create(OrvennaCore::IEqualiser *equaliser, QObject *parent) override;

private:
    IPassbandFactory *const m_passbands;
    IEqualiserBandsFactory *const m_bands;
    IAudioSourceFactory *const m_sources;
};

} // namespace UserInterface
