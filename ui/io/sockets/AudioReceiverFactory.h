/*
 * Declares the factory that turns core receivers into AudioReceiver or LcrReceiver objects.
 */
#pragma once

#include "ui/io/sockets/IAudioReceiverFactory.h"

#include <QObject>

namespace UserInterface {

class ISocketFactory;

class AudioReceiverFactory : public QObject, public IAudioReceiverFactory
{
    Q_OBJECT

public:
    explicit AudioReceiverFactory(ISocketFactory *sockets, QObject *parent = nullptr);

    AudioReceiver *create(OrvennaCore::IAudioReceiver *receiver, QObject *parent) override;

private:
    // Not owned, and used without a null check, so it must outlive the factory.
    ISocketFactory *const m_sockets;
};

} // namespace UserInterface
