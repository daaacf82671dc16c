#pragma once

#include "model/ISnapshotContext.h"
#include "recall/snapshots/SnapshotContextSignals.h"

#include <atomic>

namespace OrvennaCore {

// Stands for the session-wide snapshot, whose records the solo channels are loaded from. It has no
// stored record of its own, and nothing reads its creation.
class SessionWideSnapshotContext : public SnapshotContextSignals, public ISnapshotContext
{
    Q_OBJECT
public:
    static constexpr quint64 SnapshotId = 9999;
    static constexpr quint16 SnapshotNumber = 65534;

    using SnapshotContextSignals::SnapshotContextSignals;

    quint64 id() const override;
    quint16 number() const override;
    QString name() const override;
    bool isLoading() const override;
    void markUnsaved() override;
    void save() override;
    void beginLoad(bool keepValues) override;
    void endLoad() override;
    void cancelLoad() override;
    void beginCreation() override;
    void endCreation() override;
    QObject *contextObject() override;
    std::weak_ptr<ISnapshotData> data() const override;

private:
    std::atomic<bool> m_loading{false};
};

} // namespace OrvennaCore
