/*
 * Declares the receiver with a third, centre socket.
 */
#pragma once

#include "ui/io/sockets/AudioReceiver.h"

namespace UserInterface {

class LcrReceiver : public AudioReceiver
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::ReceiverSocket *centerSocket READ centerSocket CONSTANT)

public:
    LcrReceiver(OrvennaCore::IAudioReceiver *receiver, ReceiverSocket *left, ReceiverSocket *right,
                ReceiverSocket *center, QObject *parent);

    ReceiverSocket *centerSocket() const { return m_center; }
    QList<ReceiverSocket *> sockets() const override;

private:
    // Serves the accessor and the list; the base reads the centre's input settings straight from
    // the core receiver, not through this wrapper.
    ReceiverSocket *const m_center;
};

} // namespace UserInterface
