/*
 * Declares the factory that turns core sources into AudioSource or LcrSource objects.
 */
#pragma once

#include "ui/io/sockets/IAudioSourceFactory.h"

#include <QObject>

namespace UserInterface {

class ISocketFactory;

class AudioSourceFactory : public QObject, public IAudioSourceFactory
{
    Q_OBJECT

public:
    explicit AudioSourceFactory(ISocketFactory *sockets, QObject *parent = nullptr);

    AudioSource *create(Orvenna::Core::IAudioSource *source, QObject *parent) override;

private:
    // Not owned, and used without a null check whenever create() gets a source.
    ISocketFactory *const m_sockets;
};

} // namespace UserInterface
