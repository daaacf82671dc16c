/*
 * Declares the list model for a matrix input's sends and the factory that fills it. QML gets each
 * send as an object through a single role and edits it through that object's own properties, while
 * the combined safe property acts on the whole list.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVector>

namespace OrvennaCore {
class IMatrixBusSend;
}

namespace UserInterface {

class IMatrixBusSend;
class MatrixBusSendFactory;

// The sends of one matrix input, in bus order.
class MatrixBusSendModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool safeEnabledForMatrixSends READ safeEnabledForMatrixSends WRITE
                   setSafeEnabledForMatrixSends NOTIFY safeEnabledForMatrixSendsChanged)

public:
    enum Roles
    {
        // Hands out the send object itself, so a delegate binds to its properties and needs no
        // further roles.
        MatrixBusSendRole = Qt::UserRole + 1,
    };

    MatrixBusSendModel(const QList<IMatrixBusSend *> &sends, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Some send is safe.
    bool safeEnabledForMatrixSends() const;
    // Writes the value to every send, including those that already have it.
    void setSafeEnabledForMatrixSends(bool safe);
    const QList<IMatrixBusSend *> &sends() const { return m_sends; }

signals:
    void safeEnabledForMatrixSendsChanged();

private:
    // Not owned by the model; the list is const, but the sends in it can still be changed.
    const QList<IMatrixBusSend *> m_sends;
};

class MatrixBusSendModelFactory : public QObject
{
    Q_OBJECT

public:
    explicit MatrixBusSendModelFactory(MatrixBusSendFactory *sends, QObject *parent = nullptr);

    // The send wrappers share the model's parent.
    MatrixBusSendModel *create(const QVector<OrvennaCore::IMatrixBusSend *> &sends, QObject *parent);

private:
    // Not owned; used by each create call, so it has to outlive them.
    MatrixBusSendFactory *const m_sends;
};

} // namespace UserInterface
