/*
 * Answers questions about an internal destination by passing its fixed kind on to the information
 * object given at construction. The results are not stored, so a change in that object shows at
 * the next call. The sub-index and message type depend on the kind alone and work without the
 * object; lacking it, the other numbers are 0 and the name is empty.
 */
#include "io/sockets/InternalReceiverSocket.h"

#include "io/sockets/InternalSocketMessages.h"

#include "model/io/IInternalSocketInfo.h"

namespace OrvennaCore {

InternalReceiverSocket::InternalReceiverSocket(
    IConsoleState *consoleState, std::shared_ptr<Orvenna::IAudioSocketController> controller,
    std::shared_ptr<Orvenna::Core::ISocketRouteController> routeController, int internalKind, QString address,
    IInternalSocketInfo *info, std::shared_ptr<IMeter> meter, int mode, int dataScope)
    : AbstractReceiverSocket(consoleState, std::move(controller), std::move(routeController),
                             std::move(address), 0, std::move(meter), mode, dataScope),
      m_internalKind(internalKind), m_info(info)
{}

int InternalReceiverSocket::hardwareNumber() const
{
    return m_info ? m_info->socketNumber(m_internalKind, defaultMode()) : 0;
}

int InternalReceiverSocket::socketType() const
{
    return 1;
}

QString InternalReceiverSocket::name() const
{
    return m_info ? m_info->name(m_internalKind) : QString();
}

quint16 InternalReceiverSocket::socketNumber() const
{
    return m_info ? m_info->displayNumber() : 0;
}

int InternalReceiverSocket::messageKind() const
{
    return m_info ? m_info->category(m_internalKind) : 0;
}

uchar InternalReceiverSocket::messageSubIndex() const
{
    // Kinds 2, 3 and 12 share message type 7 but get sub-indexes 0, 1 and 2. Kind 4 has type 6
    // with sub-index 3.
    switch (m_internalKind) {
    case 3:
        return 1;
    case 12:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

quint16 InternalReceiverSocket::messageIndex() const
{
    return m_info ? m_info->ownerNumber() : 0;
}

int InternalReceiverSocket::messageType() const
{
    return internalMessageType(m_internalKind);
}

bool InternalReceiverSocket::decideInScope(const std::function<bool()> &check) const
{
    // Without an information object the base class decides.
    if (!m_info)
        return AbstractReceiverSocket::decideInScope(check);
    return m_info->isRecalled(m_internalKind, 0, check);
}

} // namespace OrvennaCore
