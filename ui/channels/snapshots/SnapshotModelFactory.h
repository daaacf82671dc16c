/*
 * Declares the factory that builds a SnapshotModel and connects it to a session.
 */
#pragma once

#include "ui/channels/snapshots/ISnapshotModelFactory.h"

#include <QObject>

#include <memory>

namespace UserInterface {

class SnapshotDetailFactory;

class SnapshotModelFactory : public QObject, public ISnapshotModelFactory
{
    Q_OBJECT
public:
    SnapshotModelFactory(std::shared_ptr<SnapshotDetailFactory> detailFactory, QObject *parent = nullptr);

    SnapshotModel *create(OrvennaCore::ISession *session, QObject *parent) override;

private:
    // Shared with the handler that adds rows to each model made, which may outlive this factory.
    const std::shared_ptr<SnapshotDetailFactory> m_detailFactory;
};

} // namespace UserInterface
