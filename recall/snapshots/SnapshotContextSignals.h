#pragma once

#include <QObject>

namespace OrvennaCore {

// What a snapshot context announces to the snapshot manager and the user interface.
class SnapshotContextSignals : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void savingSnapshot();
    void loadingSnapshot();
    void deletingSnapshot();
};

} // namespace OrvennaCore
