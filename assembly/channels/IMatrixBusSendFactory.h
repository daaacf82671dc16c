#pragma once

#include <QtGlobal>

class QObject;

namespace OrvennaCore {

class IBus;
class IConsoleState;
class IMatrixBusSend;

class IMatrixBusSendFactory
{
public:
    virtual ~IMatrixBusSendFactory() = default;

    // A send that follows the bus's name; matrixInputNumber is the input's number + 1.
    virtual IMatrixBusSend *createMatrixBusSend(IConsoleState *consoleState, quint16 matrixInputNumber,
                                                IBus *bus, QObject *parent) = 0;
};

} // namespace OrvennaCore
