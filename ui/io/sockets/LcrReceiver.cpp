/*
 * Extends the two-socket receiver with a centre wrapper, listed last: left, right, center.
 */
#include "ui/io/sockets/LcrReceiver.h"

namespace UserInterface {

LcrReceiver::LcrReceiver(OrvennaCore::IAudioReceiver *receiver, ReceiverSocket *left, ReceiverSocket *right,
                         ReceiverSocket *center, QObject *parent)
    : AudioReceiver(receiver, left, right, parent), m_center(center)
{}

QList<ReceiverSocket *> LcrReceiver::sockets() const
{
    // Appends to the copy that the base returns.
    return AudioReceiver::sockets() << m_center;
}

} // namespace UserInterface
