/*
 * Builds the source object for a core source, wrapping its sockets through the socket factory.
 */
#include "ui/io/sockets/AudioSourceFactory.h"

#include "ui/io/sockets/ISocketFactory.h"
#include "ui/io/sockets/LcrSource.h"

#include "model/channels/IAudioSource.h"
#include "model/io/ISenderSocket.h"

namespace UserInterface {

AudioSourceFactory::AudioSourceFactory(ISocketFactory *sockets, QObject *parent)
    : QObject(parent), m_sockets(sockets)
{}

AudioSource *AudioSourceFactory::create(Orvenna::Core::IAudioSource *source, QObject *parent)
{
    // A null source still yields an object, whose two sockets are null.
    if (!source)
        return new AudioSource(nullptr, nullptr, nullptr, parent);
    SenderSocket *left = m_sockets->createSenderSocket(source->firstSocket(), parent);
    SenderSocket *right = m_sockets->createSenderSocket(source->secondSocket(), parent);
    // The source's type decides here, not whether its centre socket is alive, so an LcrSource may
    // be built around a centre that is already gone.
    if (const auto *lcr = dynamic_cast<Orvenna::Core::ILcrAudioSource *>(source))
        return new LcrSource(source, left, right, m_sockets->createSenderSocket(lcr->centreSocket(), parent),
                             parent);
    return new AudioSource(source, left, right, parent);
}

} // namespace UserInterface
