#pragma once

class QObject;

namespace OrvennaCore {
class ISession;
}

namespace UserInterface {

class SnapshotModel;

// Makes the snapshot list of a session, kept in step with its snapshot records.
class ISnapshotModelFactory
{
public:
    virtual ~ISnapshotModelFactory() = default;
    virtual SnapshotModel *create(OrvennaCore::ISession *session, QObject *parent) = 0;
};

} // namespace UserInterface
