/*
 * Declares a matrix input that shares ownership of its socket but does not own its sends. Callers
 * get the socket only as a weak pointer, so they must lock it before use and handle a null result.
 */
#pragma once

#include "model/blocks/IMatrixInput.h"

#include <QPointer>

#include <mutex>

namespace OrvennaCore {

class MatrixInput : public IMatrixInput
{
    Q_OBJECT
public:
    // The sends are not owned.
    MatrixInput(IConsoleState *consoleState, quint16 number, quint16 displayNumber,
                const QVector<IMatrixBusSend *> &matrixSends, std::shared_ptr<IReceiverSocket> inputSocket,
                QObject *parent = nullptr);
    ~MatrixInput() override;

    quint16 matrixInputNumber() const override;
    quint16 displayNumber() const override;
    QString name() const override;
    void setName(const QString &name) override;
    QVector<IMatrixBusSend *> matrixSends() const override;
    std::weak_ptr<IReceiverSocket> inputSocket() const override;

private:
    const quint16 m_number;
    const quint16 m_displayNumber;
    // An entry turns null when its send is destroyed; matrixSends() filters such entries out.
    QVector<QPointer<IMatrixBusSend>> m_matrixSends;
    const std::shared_ptr<IReceiverSocket> m_inputSocket;
    // Recalls rename from a pool thread.
    mutable std::mutex m_nameMutex;
    QString m_name;
};

} // namespace OrvennaCore
