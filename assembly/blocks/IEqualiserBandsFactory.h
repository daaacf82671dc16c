/*
 * Abstract QObject factory that delivers all the bands of one equaliser in a single call, working
 * from one equaliser address builder. It declares no signal of its own, so callers rely on the
 * returned list.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>
#include <QVector>

namespace OrvennaCore {

class IConsoleState;
class IEqualiserBand;
class IEqualiserOscAddressBuilder;

class IEqualiserBandsFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The equaliser's bands in index order.
    virtual QVector<IEqualiserBand *> createBands(IEqualiserOscAddressBuilder *builder,
                                                  IConsoleState *consoleState, quint16 channelNumber,
                                                  ChannelType channelType, QObject *parent) = 0;
};

} // namespace OrvennaCore
