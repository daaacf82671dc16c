/*
 * Extends the two-socket source with a centre wrapper, listed last: left, right, center.
 */
#include "ui/io/sockets/LcrSource.h"

namespace UserInterface {

LcrSource::LcrSource(Orvenna::Core::IAudioSource *source, SenderSocket *left, SenderSocket *right,
                     SenderSocket *center, QObject *parent)
    : AudioSource(source, left, right, parent), m_center(center)
{}

QList<SenderSocket *> LcrSource::sockets() const
{
    // Appends to the base's temporary list.
    return AudioSource::sockets() << m_center;
}

} // namespace UserInterface
