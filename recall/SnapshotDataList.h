#pragma once

#include "model/ISnapshotDataList.h"

#include <list>
#include <vector>

namespace OrvennaCore {

// The session's snapshots in insertion order, kept numbered without gaps. Used on its own thread;
// change reports from other threads are delivered to it.
class SnapshotDataList : public ISnapshotDataList
{
    Q_OBJECT
public:
    using ISnapshotDataList::ISnapshotDataList;
    ~SnapshotDataList() override;

    int count() const override;
    void add(std::unique_ptr<ISnapshotContext> context) override;
    void remove(int number) override;
    void clear() override;
    void makeRoom(int number) override;
    void notifyNumberingChanged() override;
    ISnapshotContext *find(int number) const override;
    int nextFreeNumber() const override;

    // Marks every snapshot of that id unsaved; queued to the list's thread when called elsewhere.
    void snapshotChanged(quint64 snapshotId) override;

private:
    void markUnsaved(quint64 snapshotId);
    // The first context of each number from `from` to `to`, indexed by number - from.
    std::vector<ISnapshotContext *> firstByNumber(int from, int to) const;

    std::list<std::unique_ptr<ISnapshotContext>> m_contexts;
};

} // namespace OrvennaCore
