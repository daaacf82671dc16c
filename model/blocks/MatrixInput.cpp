/*
 * Holds the data of a matrix input: fixed numbers, a name that can change, and links to its sends
 * and its receiver socket. setName is the one writer of the name, and it shares a mutex with
 * name().
 */
#include "model/blocks/MatrixInput.h"

#include "model/ModelTypes.h"
#include "model/blocks/IMatrixBusSend.h"
#include "model/io/IReceiverSocket.h"

namespace OrvennaCore {

MatrixInput::MatrixInput(IConsoleState *consoleState, quint16 number, quint16 displayNumber,
                         const QVector<IMatrixBusSend *> &matrixSends,
                         std::shared_ptr<IReceiverSocket> inputSocket, QObject *parent)
    : IMatrixInput(consoleState, PerSnapshot, parent), m_number(number), m_displayNumber(displayNumber),
      m_inputSocket(std::move(inputSocket))
{
    m_matrixSends.reserve(matrixSends.size());
    for (const auto send : matrixSends)
        m_matrixSends.append(send);
}

MatrixInput::~MatrixInput() = default;

quint16 MatrixInput::matrixInputNumber() const
{
    return m_number;
}

quint16 MatrixInput::displayNumber() const
{
    return m_displayNumber;
}

QString MatrixInput::name() const
{
    std::lock_guard<std::mutex> lock(m_nameMutex);
    return m_name;
}

void MatrixInput::setName(const QString &name)
{
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        if (name == m_name)
            return;
        m_name = name;
    }
    // Emitted after the lock is released, because a directly connected slot may call name(), which
    // takes the same non-recursive mutex.
    emit nameChanged(name);
}

QVector<IMatrixBusSend *> MatrixInput::matrixSends() const
{
    QVector<IMatrixBusSend *> sends;
    sends.reserve(m_matrixSends.size());
    for (const auto &send : m_matrixSends) {
        // A send destroyed elsewhere has turned null and is left out, so the result can be shorter
        // than the constructor's list and positions can shift.
        if (send)
            sends.append(send.data());
    }
    return sends;
}

std::weak_ptr<IReceiverSocket> MatrixInput::inputSocket() const
{
    return m_inputSocket;
}

} // namespace OrvennaCore
