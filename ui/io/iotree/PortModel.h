#pragma once

#include "ui/io/iotree/NamedObjectList.h"

#include "ui/io/iotree/Port.h"

namespace UserInterface {

// Every port of the console, in the order of the core scanners.
class PortModel : public NamedObjectList<Port>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count CONSTANT)

public:
    PortModel(QList<Port *> ports, QObject *parent);

    int count() const { return rowCount(); }

    Q_INVOKABLE UserInterface::Port *portAt(int index) const { return objectAt(index); }
};

} // namespace UserInterface
