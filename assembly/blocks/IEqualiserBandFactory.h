/*
 * Abstract QObject factory for one equaliser band, identified by its channel's number and type
 * plus a band index. The address comes from the builder passed in, and a signal announces new
 * bands.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IEqualiserBand;
class IOscAddressBuilder;

class IEqualiserBandFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IEqualiserBand *createEqualiserBand(IOscAddressBuilder *builder, IConsoleState *consoleState,
                                                quint16 channelNumber, ChannelType channelType,
                                                quint8 bandIndex, QObject *parent) = 0;

signals:
    void equaliserBandCreated(OrvennaCore::IEqualiserBand *band);
};

} // namespace OrvennaCore
