/*
 * Serves a fixed list of matrix inputs to views, handing out each input as an object. The factory
 * wraps the core inputs one by one, then builds the model over the wrappers that were made.
 * Changes to an input's name or safe state reach QML through the input's own signals, not through
 * dataChanged.
 */
#include "ui/channels/matrix/MatrixInputModel.h"

#include "ui/channels/matrix/MatrixInput.h"

namespace UserInterface {

MatrixInputModel::MatrixInputModel(const QList<MatrixInput *> &inputs, QObject *parent)
    : QAbstractListModel(parent), m_inputs(inputs)
{}

int MatrixInputModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_inputs.size();
}

QVariant MatrixInputModel::data(const QModelIndex &index, int role) const
{
    // Rejects the root index and rows past the end; isValid already rules out negative rows.
    if (!index.isValid() || index.parent().isValid() || index.row() >= m_inputs.size())
        return {};
    MatrixInput *input = m_inputs.at(index.row());
    if (role == MatrixInputRole)
        return QVariant::fromValue(input);
    if (role == Qt::DisplayRole)
        return input->name();
    return {};
}

QHash<int, QByteArray> MatrixInputModel::roleNames() const
{
    return {{MatrixInputRole, "matrixInput"}};
}

Qt::ItemFlags MatrixInputModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsEditable : base;
}

MatrixInput *MatrixInputModel::itemAt(int index) const
{
    // Takes a plain number from the caller, so here the negative case has to be tested as well.
    return index >= 0 && index < m_inputs.size() ? m_inputs.at(index) : nullptr;
}

MatrixInputModelFactory::MatrixInputModelFactory(MatrixInputFactory *inputs, QObject *parent)
    : QObject(parent), m_inputs(inputs)
{}

MatrixInputModel *MatrixInputModelFactory::create(const QVector<OrvennaCore::IMatrixInput *> &inputs,
                                                  QObject *parent)
{
    QList<MatrixInput *> wrappers;
    for (OrvennaCore::IMatrixInput *input : inputs) {
        // The input factory returns null for a null core input. Skipping it keeps null out of the
        // list, which data relies on when it calls name.
        if (MatrixInput *wrapper = m_inputs->create(input, parent))
            wrappers.append(wrapper);
    }
    return new MatrixInputModel(wrappers, parent);
}

} // namespace UserInterface
