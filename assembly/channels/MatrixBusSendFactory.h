#pragma once

#include "assembly/channels/IMatrixBusSendFactory.h"

#include <QObject>

namespace OrvennaCore {

class MatrixBusSendFactory : public QObject, public IMatrixBusSendFactory
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Without a bus the send answers bus number 0 and an empty name.
    IMatrixBusSend *createMatrixBusSend(IConsoleState *consoleState, quint16 matrixInputNumber, IBus *bus,
                                        QObject *parent) override;
};

} // namespace OrvennaCore
