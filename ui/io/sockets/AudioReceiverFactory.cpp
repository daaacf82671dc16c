/*
 * Builds the receiver object for a core receiver, wrapping its sockets through the socket factory.
 * The centre socket decides which class is made.
 */
#include "ui/io/sockets/AudioReceiverFactory.h"

#include "ui/io/sockets/ISocketFactory.h"
#include "ui/io/sockets/LcrReceiver.h"

#include "model/channels/IAudioReceiver.h"
#include "model/io/IReceiverSocket.h"

namespace UserInterface {

AudioReceiverFactory::AudioReceiverFactory(ISocketFactory *sockets, QObject *parent)
    : QObject(parent), m_sockets(sockets)
{}

AudioReceiver *AudioReceiverFactory::create(OrvennaCore::IAudioReceiver *receiver, QObject *parent)
{
    std::weak_ptr<OrvennaCore::IReceiverSocket> left, right, centre;
    // A null receiver leaves the three pointers empty, so the code below still builds a plain
    // AudioReceiver.
    if (receiver) {
        left = receiver->leftSocket();
        right = receiver->rightSocket();
        centre = receiver->centreSocket();
    }
    // Left and right get the empty wrapper when their core socket is gone, so both sides may share
    // one wrapper.
    const auto wrap = [this, parent](const std::weak_ptr<OrvennaCore::IReceiverSocket> &socket) {
        ReceiverSocket *wrapper = m_sockets->createReceiverSocket(socket, parent);
        return wrapper ? wrapper : m_sockets->emptyReceiverSocket(parent);
    };
    ReceiverSocket *leftWrapper = wrap(left);
    ReceiverSocket *rightWrapper = wrap(right);
    // True for a centre that was never set as well as for one already destroyed.
    if (!centre.expired())
        return new LcrReceiver(receiver, leftWrapper, rightWrapper,
                               m_sockets->createReceiverSocket(centre, parent), parent);
    return new AudioReceiver(receiver, leftWrapper, rightWrapper, parent);
}

} // namespace UserInterface
