/*
 * Abstract QObject factory for a channel's output block. It takes the channel's identity, an
 * output address builder and a name source, and has a signal to announce new outputs.
 */
#pragma once

#include "model/ModelTypes.h"

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IInternalSocketInfo;
class IOutput;
class IOutputOscAddressBuilder;

class IOutputFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual IOutput *createOutput(IConsoleState *consoleState, IOutputOscAddressBuilder *builder,
                                  quint16 channelNumber, ChannelType channelType,
                                  IInternalSocketInfo *nameSource, QObject *parent) = 0;

signals:
    void outputCreated(OrvennaCore::IOutput *output);
};

} // namespace OrvennaCore
