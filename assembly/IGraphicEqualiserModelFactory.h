/*
 * Abstract creator of the console's graphic equaliser model, which is built for one console state
 * and given a parent object.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IGraphicEqualiserModel;

class IGraphicEqualiserModelFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual IGraphicEqualiserModel *createGraphicEqualiserModel(IConsoleState *consoleState,
                                                                QObject *parent) = 0;
};

} // namespace OrvennaCore
