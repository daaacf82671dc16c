#pragma once

#include "model/ISnapshotContext.h"
#include "recall/snapshots/SnapshotContextSignals.h"

#include <atomic>

namespace OrvennaCore {

// A snapshot of the user's list over its stored record, which it keeps alive.
class SnapshotContext : public SnapshotContextSignals, public ISnapshotContext
{
    Q_OBJECT
public:
    explicit SnapshotContext(std::shared_ptr<ISnapshotData> record);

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
    const std::shared_ptr<ISnapshotData> m_record;
    // Written by the GUI thread while the load task reads them.
    std::atomic<bool> m_loading{false};
    std::atomic<bool> m_creating{false};
    // Created and not yet recalled: that first recall cannot be cancelled.
    std::atomic<bool> m_fresh{false};
};

} // namespace OrvennaCore
