/*
 * Creates a matrix input together with its links to the matrix buses. For each bus it makes a send
 * and then a bus membership based on that send; afterwards it makes the name source, the input
 * socket and the MatrixInput that takes the sends. The memberships exist before the input whose
 * name they show, so their names are connected last, just before the signal goes out.
 */
#include "assembly/blocks/MatrixInputFactory.h"

#include "assembly/channels/IBusMemberFactory.h"
#include "assembly/channels/IBusRepository.h"
#include "assembly/channels/IMatrixBusSendFactory.h"
#include "assembly/console/InternalSocketInfo.h"
#include "assembly/console/InternalSockets.h"

#include "model/blocks/IMatrixBusSend.h"
#include "model/blocks/MatrixInput.h"
#include "model/channels/IBusMember.h"
#include "model/channels/IUninitializedBusMember.h"
#include "model/io/ILocalSocketFactory.h"
#include "model/meters/IMeterFactory.h"

#include <QPointer>

namespace OrvennaCore {

MatrixInputFactory::MatrixInputFactory(std::shared_ptr<IBusRepository> busRepository,
                                       IMatrixBusSendFactory *sendFactory,
                                       std::shared_ptr<Orvenna::Core::ILocalSocketFactory> socketFactory,
                                       std::shared_ptr<IMeterFactory> meterFactory,
                                       std::shared_ptr<IBusMemberFactory> memberFactory,
                                       std::shared_ptr<IScopeManager> scopeManager, QObject *parent)
    : IMatrixInputFactory(parent), m_busRepository(std::move(busRepository)), m_sendFactory(sendFactory),
      m_socketFactory(std::move(socketFactory)), m_meterFactory(std::move(meterFactory)),
      m_memberFactory(std::move(memberFactory)), m_scopeManager(std::move(scopeManager))
{}

IMatrixInput *MatrixInputFactory::createMatrixInput(IConsoleState *consoleState, quint16 number,
                                                    QObject *parent)
{
    if (!m_busRepository || !m_sendFactory || !m_socketFactory || !m_meterFactory || !m_memberFactory)
        return nullptr;
    // Two numberings are in use. For number 0 the display number is 1, giving the name "Matrix 1",
    // while the socket address stays /matrix/0/source.
    const quint16 displayNumber = quint16(number + 1);

    QVector<IMatrixBusSend *> sends;
    QVector<IBusMember *> memberships;
    for (IBus *bus : m_busRepository->matrixBuses()) {
        IMatrixBusSend *send = m_sendFactory->createMatrixBusSend(consoleState, displayNumber, bus, parent);
        // Without a send there is nothing to base a membership on, so the bus is left out for this
        // input.
        if (!send)
            continue;
        sends.append(send);
        // A missing membership does not undo the send, so there can be fewer memberships than
        // sends.
        if (IBusMember *membership = m_memberFactory->createMatrixBusMember(send, bus, parent))
            memberships.append(membership);
    }

    auto *nameSource = new InternalSocketInfo(number, QStringLiteral("Matrix %1").arg(displayNumber),
                                              displayNumber, m_scopeManager, parent);
    // The input socket is single-sided, scoped PerSnapshot and unmetered, and takes its name from
    // nameSource.
    auto inputSocket = m_socketFactory->createInternalReceiverSocket(
        InternalSockets::MatrixInputKind, QStringLiteral("/matrix/%1/source").arg(number), nameSource,
        m_meterFactory->nullMeter(), InternalSockets::SingleSide, PerSnapshot);

    auto *matrixInput = new MatrixInput(consoleState, number, displayNumber, sends, inputSocket, parent);
    // The name callbacks may be called after the matrix input has been destroyed. QPointer turns
    // null at that moment, so they return an empty string instead of following a dangling pointer.
    const QPointer<IMatrixInput> guarded(matrixInput);
    for (IBusMember *membership : qAsConst(memberships)) {
        // Just the members that implement IUninitializedBusMember take a name callback. The others
        // are skipped here but are still told of name changes below.
        if (auto *unnamed = dynamic_cast<IUninitializedBusMember *>(membership))
            unnamed->setMemberName([guarded] { return guarded ? guarded->name() : QString(); });
        connect(matrixInput, &IMatrixInput::nameChanged, membership, &IBusMember::memberNameChanged);
    }

    // Listeners run only after the names are connected, so they can already read them through the
    // memberships.
    emit matrixInputCreated(matrixInput);
    return matrixInput;
}

} // namespace OrvennaCore
