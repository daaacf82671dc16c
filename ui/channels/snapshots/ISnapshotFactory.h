#pragma once

class QObject;

namespace OrvennaCore {
class ISnapshot;
}

namespace UserInterface {

// Makes the QML wrapper of the session's current snapshot.
class ISnapshotFactory
{
public:
    virtual ~ISnapshotFactory() = default;
    virtual QObject *create(OrvennaCore::ISnapshot *snapshot, QObject *parent) = 0;
};

} // namespace UserInterface
