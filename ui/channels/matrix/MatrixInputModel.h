/*
 * A flat Qt list model over matrix input wrappers, together with the factory that makes it from
 * core inputs. Callers can depend on the abstract factory, while the concrete one is given the
 * MatrixInputFactory it works with.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVector>

namespace OrvennaCore {
class IMatrixInput;
}

namespace UserInterface {

class MatrixInput;
class MatrixInputFactory;

// The session's matrix inputs, in core order.
class MatrixInputModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        // Starts above Qt::UserRole, so it cannot collide with Qt's built-in roles.
        MatrixInputRole = Qt::UserRole + 1,
    };

    MatrixInputModel(const QList<MatrixInput *> &inputs, QObject *parent);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    Q_INVOKABLE UserInterface::MatrixInput *itemAt(int index) const;

private:
    // Const, so the rows are fixed at construction: a different set of inputs needs a new model.
    // The list holds plain pointers and does not delete the wrappers.
    const QList<MatrixInput *> m_inputs;
};

class IMatrixInputModelFactory
{
public:
    virtual ~IMatrixInputModelFactory() = default;

    virtual MatrixInputModel *create(const QVector<OrvennaCore::IMatrixInput *> &inputs, QObject *parent) = 0;
};

class MatrixInputModelFactory : public QObject, public IMatrixInputModelFactory
{
    Q_OBJECT

public:
    explicit MatrixInputModelFactory(MatrixInputFactory *inputs, QObject *parent = nullptr);

    // The input wrappers share the model's parent.
    MatrixInputModel *create(const QVector<OrvennaCore::IMatrixInput *> &inputs, QObject *parent) override;

private:
    MatrixInputFactory *const m_inputs;
};

} // namespace UserInterface
