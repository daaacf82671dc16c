#pragma once

class QObject;

namespace OrvennaCore {

class IConsoleState;
class IGraphicEqualiserModel;

class IGraphicEqualiserModelFactory
{
public:
    virtual ~IGraphicEqualiserModelFactory() = default;

    // The model under /graphiceq with every graphic equaliser of the console, number 0 first.
    virtual IGraphicEqualiserModel *createGraphicEqualiserModel(IConsoleState *consoleState,
                                                                QObject *parent) = 0;
};

} // namespace OrvennaCore
