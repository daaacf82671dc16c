#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {
class ISnapshotData;
}

namespace UserInterface {

class SnapshotDetailFactory : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A dead record gives a detail without connections.
    QObject *create(std::weak_ptr<OrvennaCore::ISnapshotData> data, QObject *parent);
};

} // namespace UserInterface
