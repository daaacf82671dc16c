/*
 * Joins a core matrix input with its source socket and its sends, and names the input after
 * whatever is routed to it. A routing change on the socket runs followSource, which writes the
 * name to the core; the core's nameChanged then comes back through the connection made in the
 * factory.
 */
#include "ui/channels/matrix/MatrixInput.h"

#include "ui/channels/matrix/MatrixBusSendModel.h"

#include "ui/io/sockets/ISocketFactory.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocketProxy.h"

#include "model/blocks/IMatrixInput.h"

namespace UserInterface {

MatrixInput::MatrixInput(OrvennaCore::IMatrixInput *input, ReceiverSocket *socket, MatrixBusSendModel *sends,
                         QObject *parent)
    : QObject(parent), m_input(input), m_socket(socket), m_sends(sends)
{
    // Only later routing changes trigger the renaming; construction leaves the core's present name
    // alone.
    if (m_socket)
        connect(m_socket, &ReceiverSocket::isRoutedChanged, this, &MatrixInput::followSource,
                Qt::DirectConnection);
}

QString MatrixInput::name() const
{
    return m_input ? m_input->name() : QString();
}

void MatrixInput::setName(const QString &name)
{
    if (m_input)
        m_input->setName(name);
}

ReceiverSocket *MatrixInput::matrixInputSocket() const
{
    return m_socket;
}

bool MatrixInput::safeEnabled() const
{
    return m_input && m_input->isSafeEnabled();
}

void MatrixInput::setSafeEnabled(bool safe)
{
    if (m_input)
        m_input->setSafeEnabled(safe);
}

void MatrixInput::followSource()
{
    // m_socket needs no null check because this runs from that socket's own signal. A socket that
    // says it is routed but has no sender counts as unrouted.
    const bool routed = m_socket->isRouted() && m_socket->senderSocket();
    // Losing the source clears the name, and gaining one replaces a name set by hand.
    setName(routed ? m_socket->senderSocket()->fullName() : QString());
}

MatrixInputFactory::MatrixInputFactory(ISocketFactory *sockets, MatrixBusSendModelFactory *sendModels,
                                       QObject *parent)
    : QObject(parent), m_sockets(sockets), m_sendModels(sendModels)
{}

MatrixInput *MatrixInputFactory::create(OrvennaCore::IMatrixInput *input, QObject *parent)
{
    if (!input)
        return nullptr;
    // The socket and the send model are made first because the wrapper takes both at construction
    // and keeps them for life. They are given the caller's parent, not the wrapper.
    ReceiverSocket *socket = m_sockets->createReceiverSocket(input->inputSocket(), parent);
    MatrixBusSendModel *sends = m_sendModels->create(input->matrixSends(), parent);
    auto *wrapper = new MatrixInput(input, socket, sends, parent);
    connect(input, &OrvennaCore::IMatrixInput::nameChanged, wrapper, &MatrixInput::nameChanged);
    connect(input, &OrvennaCore::CoreObject::safeEnabledChanged, wrapper, &MatrixInput::safeEnabledChanged);
    return wrapper;
}

} // namespace UserInterface
