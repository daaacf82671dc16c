#pragma once

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IGraphicEqualiser;
class IGraphicsEqualiserOscAddressBuilder;

class IGraphicEqualiserFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // An equaliser with its 32 bands, meters and sockets; null without a builder.
    virtual IGraphicEqualiser *createGraphicEqualiser(IConsoleState *consoleState,
                                                      IGraphicsEqualiserOscAddressBuilder *builder,
                                                      QObject *parent) = 0;

signals:
    void graphicEqualiserCreated(OrvennaCore::IGraphicEqualiser *equaliser);
};

} // namespace OrvennaCore
