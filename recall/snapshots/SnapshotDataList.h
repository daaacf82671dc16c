#pragma once

#include "model/records/ISnapshotDataList.h"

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
    // A context with the record it was added with, held here too so that renumbering reaches it directly.
    struct Entry
    {
        std::unique_ptr<ISnapshotContext> context;
        std::shared_ptr<ISnapshotData> record;
    };
    using Entries = std::list<Entry>;

    void markUnsaved(quint64 snapshotId);
    // The record of the first context of each number from `from` on, `length` numbers, indexed by
    // number - from; null where no context has the number.
    std::vector<ISnapshotData *> firstByNumber(int from, int length) const;

    Entries m_entries;
};

} // namespace OrvennaCore
