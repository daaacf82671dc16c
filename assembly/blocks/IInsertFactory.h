/*
 * Abstract QObject factory for a channel's insert blocks. The insert index is not an argument: the
 * implementation reads it from the address builder, so the builder passed in decides which insert
 * is made.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IInsert;
class IInsertOscAddressBuilder;
class IInternalSocketInfo;

class IInsertFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Null for an insert index other than 0, 1 and 2.
    virtual IInsert *createInsert(IConsoleState *consoleState, IInsertOscAddressBuilder *builder,
                                  quint16 channelNumber, ChannelType channelType,
                                  IInternalSocketInfo *nameSource, QObject *parent) = 0;

signals:
    void insertCreated(OrvennaCore::IInsert *insert);
};

} // namespace OrvennaCore
