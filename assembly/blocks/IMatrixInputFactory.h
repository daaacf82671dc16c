#pragma once

#include <QObject>

namespace OrvennaCore {

class IConsoleState;
class IMatrixInput;

class IMatrixInputFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Matrix input number (from 0) with one send to, and one membership of, every matrix bus.
    virtual IMatrixInput *createMatrixInput(IConsoleState *consoleState, quint16 number, QObject *parent) = 0;

signals:
    void matrixInputCreated(OrvennaCore::IMatrixInput *matrixInput);
};

} // namespace OrvennaCore
