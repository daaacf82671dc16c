/*
 * Builds the list model for an equaliser's bands, leaving each single band to the injected band
 * factory, which must outlive this object.
 */
#pragma once

#include "ui/channels/equalisers/IEqualiserBandsFactory.h"

#include <QObject>

namespace UserInterface {

class IEqualiserBandFactory;

class EqualiserBandsFactory : public QObject, public IEqualiserBandsFactory
{
    Q_OBJECT

public:
    explicit EqualiserBandsFactory(IEqualiserBandFactory *bands, QObject *parent = nullptr);

    EqualiserBands *create(OrvennaCore::IEqualiser *equaliser, QObject *parent) override;

private:
    IEqualiserBandFactory *const m_bands;
};

} // namespace UserInterface
