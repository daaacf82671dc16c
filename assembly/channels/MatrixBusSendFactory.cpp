/*
 * Builds a matrix send for one bus and passes the bus's name changes on through the send's own
 * signal, so users of the send need not watch the bus.
 */
#include "assembly/channels/MatrixBusSendFactory.h"

#include "model/blocks/MatrixBusSend.h"
#include "model/channels/IBus.h"

namespace OrvennaCore {

IMatrixBusSend *MatrixBusSendFactory::createMatrixBusSend(IConsoleState *consoleState,
                                                          quint16 matrixInputNumber, IBus *bus,
                                                          QObject *parent)
{
    auto *send = new MatrixBusSend(consoleState, matrixInputNumber, bus, parent);
    // Qt drops this link by itself when the bus or the send is destroyed.
    if (bus)
        connect(bus, &IBus::nameChanged, send, &IMatrixBusSend::nameChanged);
    return send;
}

} // namespace OrvennaCore
