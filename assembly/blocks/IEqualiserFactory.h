/*
 * Abstract QObject factory for a channel's equaliser block, with a signal to announce new ones.
 * The caller supplies the address builder, the channel's identity, a name source and the parent.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {
class IConsoleState;
class IEqualiser;
class IEqualiserOscAddressBuilder;
class IInternalSocketInfo;
} // namespace OrvennaCore

namespace Orvenna::Core {

// This interface sits in Orvenna::Core while the types it handles sit in OrvennaCore, so an
// override declared in another namespace must qualify the names in the same way.
class IEqualiserFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual OrvennaCore::IEqualiser *createEqualiser(OrvennaCore::IEqualiserOscAddressBuilder *builder,
                                                     OrvennaCore::IConsoleState *consoleState,
                                                     quint16 channelNumber,
                                                     OrvennaCore::ChannelType channelType,
                                                     OrvennaCore::IInternalSocketInfo *nameSource,
                                                     QObject *parent) = 0;

signals:
    void equaliserCreated(OrvennaCore::IEqualiser *equaliser);
};

} // namespace Orvenna::Core
