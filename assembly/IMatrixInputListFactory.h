/*
 * Abstract creator of the console's matrix inputs, which are built together in one call for one
 * console state.
 */
#pragma once

#include <QObject>
#include <QVector>

namespace OrvennaCore {

class IConsoleState;
class IMatrixInput;

class IMatrixInputListFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Number 0 first.
    virtual QVector<IMatrixInput *> createMatrixInputs(IConsoleState *consoleState, QObject *parent) = 0;
};

} // namespace OrvennaCore
