/*
 * Builds the UI wrapper of a core equaliser band together with its gain reduction meter, which
 * comes from a meter factory that must outlive this object.
 */
#pragma once

#include "ui/channels/equalisers/IEqualiserBandFactory.h"

#include <QObject>

namespace UserInterface {

class IMeterFactory;

class EqualiserBandFactory : public QObject, public IEqualiserBandFactory
{
    Q_OBJECT

public:
    explicit EqualiserBandFactory(IMeterFactory *meters, QObject *parent = nullptr);

    EqualiserBand *create(OrvennaCore::IEqualiserBand *band, QObject *parent) override;

private:
    IMeterFactory *const m_meters;
};

} // namespace UserInterface
