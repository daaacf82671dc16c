#pragma once

#include <QVector>

class QObject;

namespace OrvennaCore {

class IConsoleState;
class IMatrixInput;

class IMatrixInputListFactory
{
public:
    virtual ~IMatrixInputListFactory() = default;

    // Every matrix input of the console, number 0 first.
    virtual QVector<IMatrixInput *> createMatrixInputs(IConsoleState *consoleState, QObject *parent) = 0;
};

} // namespace OrvennaCore
