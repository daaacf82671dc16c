/*
 * Holds the left and right sender wrappers of a source and lists them in that order, null entries
 * included.
 */
#include "ui/io/sockets/AudioSource.h"

namespace UserInterface {

AudioSource::AudioSource(Orvenna::Core::IAudioSource *source, SenderSocket *left, SenderSocket *right,
                         QObject *parent)
    : QObject(parent), m_source(source), m_left(left), m_right(right)
{}

QList<SenderSocket *> AudioSource::sockets() const
{
    return {m_left, m_right};
}

} // namespace UserInterface
