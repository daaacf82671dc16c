#pragma once

#include <QObject>
#include <QPointer>

namespace OrvennaCore {
class IMatrixInput;
}

namespace UserInterface {

class ISocketFactory;
class MatrixBusSendModel;
class MatrixBusSendModelFactory;
class ReceiverSocket;

// A matrix input with its source socket and its sends. Its name follows the sender routed to the source.
class MatrixInput : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(UserInterface::ReceiverSocket *matrixInputSocket READ matrixInputSocket CONSTANT)
    Q_PROPERTY(UserInterface::MatrixBusSendModel *matrixBusSendModel READ matrixBusSendModel CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    MatrixInput(OrvennaCore::IMatrixInput *input, ReceiverSocket *socket, MatrixBusSendModel *sends,
                QObject *parent);

    QString name() const;
    void setName(const QString &name);
    ReceiverSocket *matrixInputSocket() const;
    MatrixBusSendModel *matrixBusSendModel() const { return m_sends; }
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

signals:
    void nameChanged();
    void safeEnabledChanged();

private:
    void followSource();

    const QPointer<OrvennaCore::IMatrixInput> m_input;
    // The socket wrapper may belong to another owner and go first.
    const QPointer<ReceiverSocket> m_socket;
    MatrixBusSendModel *const m_sends;
};

class MatrixInputFactory : public QObject
{
    Q_OBJECT

public:
    MatrixInputFactory(ISocketFactory *sockets, MatrixBusSendModelFactory *sendModels,
                       QObject *parent = nullptr);

    // Null for a null core input.
    MatrixInput *create(OrvennaCore::IMatrixInput *input, QObject *parent);

private:
    ISocketFactory *const m_sockets;
    MatrixBusSendModelFactory *const m_sendModels;
};

} // namespace UserInterface
