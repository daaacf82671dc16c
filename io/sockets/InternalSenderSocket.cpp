/*
 * Gives an internal source its identity and recall answers by asking an information object, with
 * the fixed kind as selector. Each method checks for a missing object itself and then returns 0,
 * an empty name or a permissive or inherited recall answer.
 */
#include "io/sockets/InternalSenderSocket.h"

#include "io/sockets/InternalSocketMessages.h"

#include "model/io/IInternalSocketInfo.h"

namespace OrvennaCore {

InternalSenderSocket::InternalSenderSocket(IConsoleState *consoleState,
                                           std::shared_ptr<Orvenna::IAudioSocketController> controller,
                                           int internalKind, QString address, IInternalSocketInfo *info,
                                           std::shared_ptr<IMeter> meter, int mode, int dataScope)
    : AbstractSenderSocket(consoleState, std::move(controller), std::move(address), 0, std::move(meter), mode,
                           dataScope),
      m_internalKind(internalKind), m_info(info)
{}

int InternalSenderSocket::hardwareNumber() const
{
    return m_info ? m_info->socketNumber(m_internalKind, defaultMode()) : 0;
}

int InternalSenderSocket::socketType() const
{
    return 1;
}

QString InternalSenderSocket::name() const
{
    return m_info ? m_info->name(m_internalKind) : QString();
}

quint16 InternalSenderSocket::socketNumber() const
{
    return m_info ? m_info->displayNumber() : 0;
}

int InternalSenderSocket::messageKind() const
{
    return m_info ? m_info->category(m_internalKind) : 0;
}

uchar InternalSenderSocket::messageSubIndex() const
{
    // Kinds 3 and 12 give 1 and 2 as on the receiver side, but kind 4 gives 0 here, so the two
    // mappings are not interchangeable.
    if (m_internalKind == 3)
        return 1;
    return m_internalKind == 12 ? 2 : 0;
}

quint16 InternalSenderSocket::messageIndex() const
{
    return m_info ? m_info->ownerNumber() : 0;
}

int InternalSenderSocket::messageType() const
{
    return internalMessageType(m_internalKind);
}

bool InternalSenderSocket::isRecallAllowed(quint64 snapshotId) const
{
    // With no information object, recall is allowed for every snapshot.
    return !m_info || m_info->isRouteInScope(m_internalKind, snapshotId);
}

bool InternalSenderSocket::decideInScope(const std::function<bool()> &check) const
{
    if (!m_info)
        return AbstractSenderSocket::decideInScope(check);
    // The check is handed on and not called here, so whether and when it runs is up to the
    // information object.
    return m_info->isRecalled(m_internalKind, 0, check);
}

} // namespace OrvennaCore
