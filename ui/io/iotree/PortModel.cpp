/*
 * Fills the list model and turns each port's content change into a dataChanged for the row the
 * port was given at construction.
 */
#include "ui/io/iotree/PortModel.h"

namespace UserInterface {

PortModel::PortModel(QList<Port *> ports, QObject *parent)
    : NamedObjectList<Port>(std::move(ports), QByteArrayLiteral("port"), parent)
{
    for (int row = 0; row < objects().size(); ++row) {
        connect(objects().at(row), &Port::portContentsChanged, this, [this, row] {
            const QModelIndex changed = index(row, 0);
            emit dataChanged(changed, changed);
        });
    }
}

} // namespace UserInterface
