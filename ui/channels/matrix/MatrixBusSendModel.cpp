/*
 * Serves a fixed list of matrix sends to views and offers one combined safe switch over all of
 * them. The factory wraps each core send and builds the model from the results. As the list never
 * changes after construction, no row insertions or removals are ever announced.
 */
#include "ui/channels/matrix/MatrixBusSendModel.h"

#include "ui/channels/matrix/IMatrixBusSend.h"
#include "ui/channels/matrix/MatrixBusSend.h"

#include <algorithm>

namespace UserInterface {

MatrixBusSendModel::MatrixBusSendModel(const QList<IMatrixBusSend *> &sends, QObject *parent)
    : QAbstractListModel(parent), m_sends(sends)
{}

int MatrixBusSendModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_sends.size();
}

QVariant MatrixBusSendModel::data(const QModelIndex &index, int role) const
{
    // A valid index has no negative row, so only the upper bound needs testing.
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_sends.size())
        return {};
    IMatrixBusSend *send = m_sends.at(index.row());
    if (role == MatrixBusSendRole)
        return QVariant::fromValue(send);
    if (role == Qt::DisplayRole)
        return send->name();
    return {};
}

QHash<int, QByteArray> MatrixBusSendModel::roleNames() const
{
    return {{MatrixBusSendRole, "matrixBusSend"}};
}

Qt::ItemFlags MatrixBusSendModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // The invalid root index keeps its base flags, since it stands for no send.
    return index.isValid() ? base | Qt::ItemIsEditable : base;
}

bool MatrixBusSendModel::safeEnabledForMatrixSends() const
{
    // With no sends this is false.
    return std::any_of(m_sends.cbegin(), m_sends.cend(),
                       [](const IMatrixBusSend *send) { return send->safeEnabled(); });
}

void MatrixBusSendModel::setSafeEnabledForMatrixSends(bool safe)
{
    // Read before the loop, because the writes change the answer. With one send safe and one not,
    // setting true makes both safe, yet the combined value was already true and no signal is sent.
    const bool wasSafe = safeEnabledForMatrixSends();
    for (IMatrixBusSend *send : m_sends)
        send->setSafeEnabled(safe);
    if (safe != wasSafe)
        emit safeEnabledForMatrixSendsChanged();
}

MatrixBusSendModelFactory::MatrixBusSendModelFactory(MatrixBusSendFactory *sends, QObject *parent)
    : QObject(parent), m_sends(sends)
{}

MatrixBusSendModel *MatrixBusSendModelFactory::create(const QVector<OrvennaCore::IMatrixBusSend *> &sends,
                                                      QObject *parent)
{
    QList<IMatrixBusSend *> wrappers;
    for (OrvennaCore::IMatrixBusSend *send : sends) {
        // Null core sends leave no gap: [a, null, b] becomes rows 0 and 1, so a row can differ
        // from the position in the core's list.
        if (IMatrixBusSend *wrapper = m_sends->create(send, parent))
            wrappers.append(wrapper);
    }
    return new MatrixBusSendModel(wrappers, parent);
}

} // namespace UserInterface
