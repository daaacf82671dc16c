/*
 * Turns the bands of a core equaliser into one list model. The single-band factory makes the
 * wrappers, the list is built from them, and then their edits are gathered into the list's
 * equaliserBandsChanged, so that a listener needs one connection and not four for each band.
 */
#include "ui/channels/equalisers/EqualiserBandsFactory.h"

#include "ui/channels/equalisers/EqualiserBand.h"
#include "ui/channels/equalisers/EqualiserBands.h"
#include "ui/channels/equalisers/IEqualiserBandFactory.h"

#include "model/blocks/IEqualiser.h"

namespace UserInterface {

EqualiserBandsFactory::EqualiserBandsFactory(IEqualiserBandFactory *bands, QObject *parent)
    : QObject(parent), m_bands(bands)
{}

EqualiserBands *EqualiserBandsFactory::create(OrvennaCore::IEqualiser *equaliser, QObject *parent)
{
    QList<EqualiserBand *> bands;
    // Appending in the core's order makes a row in the model the same as the index in the core's
    // list.
    for (OrvennaCore::IEqualiserBand *band : equaliser->bands())
        bands.append(m_bands->create(band, parent));
    // The list is passed by value, so bands is still filled for the loop below.
    auto *list = new EqualiserBands(bands, parent);
    for (EqualiserBand *band : bands) {
        connect(band, &EqualiserBand::nameChanged, list, &EqualiserBands::equaliserBandsChanged);
        connect(band, &EqualiserBand::gainChanged, list, &EqualiserBands::equaliserBandsChanged);
        connect(band, &EqualiserBand::frequencyCanged, list, &EqualiserBands::equaliserBandsChanged);
        connect(band, &EqualiserBand::QValueCanged, list, &EqualiserBands::equaliserBandsChanged);
    }
    return list;
}

} // namespace UserInterface
