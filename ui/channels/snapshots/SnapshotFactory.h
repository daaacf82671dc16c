/*
 * Declares the QObject implementation of ISnapshotFactory, whose create() builds a Snapshot and
 * connects it to its core snapshot.
 */
#pragma once

#include "ui/channels/snapshots/ISnapshotFactory.h"

#include <QObject>

namespace UserInterface {

class SnapshotFactory : public QObject, public ISnapshotFactory
{
    Q_OBJECT
public:
    using QObject::QObject;

    QObject *create(OrvennaCore::ISnapshot *snapshot, QObject *parent) override;
};

} // namespace UserInterface
