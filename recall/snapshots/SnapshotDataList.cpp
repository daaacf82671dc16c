/*
 * Holds the snapshot contexts in insertion order and keeps their numbers in step as snapshots come
 * and go. A caller that inserts opens the number with makeRoom and then calls add, while remove
 * closes the gap itself. Both shifts gather the records through firstByNumber before they change a
 * number. Changes reported by id end in markUnsaved on the list's own thread.
 */
#include "recall/snapshots/SnapshotDataList.h"

#include "model/ISnapshotContext.h"
#include "model/records/ISnapshotData.h"

#include <QThread>

#include <algorithm>

namespace OrvennaCore {

SnapshotDataList::~SnapshotDataList() = default;

int SnapshotDataList::count() const
{
    return int(m_entries.size());
}

// A null context, or one whose record has expired, is dropped without a signal. The signal follows
// the insertion, so receivers find the snapshot in the list.
void SnapshotDataList::add(std::unique_ptr<ISnapshotContext> context)
{
    if (!context)
        return;
    auto record = context->data().lock();
    if (!record)
        return;
    m_entries.push_back({std::move(context), record});
    emit snapshotDataAdded(record);
}

void SnapshotDataList::remove(int number)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [number](const Entry &entry) {
        return entry.record->number() == number;
    });
    if (found == m_entries.end())
        return;
    // Moved out so that context and record outlive the erase and the signal, until the method
    // returns.
    Entry removed = std::move(*found);
    m_entries.erase(found);
    emit snapshotDataRemoved(removed.record);

    // Each following number moves down by one, stopping at the first gap; the chain is at most as long
    // as the list.
    const std::vector<ISnapshotData *> following = firstByNumber(number + 1, count());
    // Removing 3 of 5 leaves 4 and 5, gathered at indexes 0 and 1, which become 3 and 4.
    for (std::size_t i = 0; i < following.size() && following[i]; ++i)
        following[i]->setNumber(quint16(number + int(i)));
}

void SnapshotDataList::clear()
{
    for (const Entry &entry : m_entries)
        emit snapshotDataRemoved(entry.record);
    m_entries.clear();
}

void SnapshotDataList::makeRoom(int number)
{
    const int highest = count();
    if (number > highest)
        return;
    // Highest first, so that no number is taken twice on the way.
    const std::vector<ISnapshotData *> moving = firstByNumber(number, highest - number + 1);
    // With five snapshots and number 3, the records 3, 4 and 5 are gathered; 5 becomes 6, then 4
    // becomes 5, then 3 becomes 4.
    for (std::size_t i = moving.size(); i-- > 0;) {
        if (moving[i])
            moving[i]->setNumber(quint16(number + int(i) + 1));
    }
}

void SnapshotDataList::notifyNumberingChanged()
{
    emit snapshotNumberingChanged();
}

ISnapshotContext *SnapshotDataList::find(int number) const
{
    for (const Entry &entry : m_entries) {
        if (entry.record->number() == number)
            return entry.context.get();
    }
    return nullptr;
}

int SnapshotDataList::nextFreeNumber() const
{
    int result = 1;
    for (const Entry &entry : m_entries)
        result = std::max(result, entry.record->number() + 1);
    return result;
}

void SnapshotDataList::snapshotChanged(quint64 snapshotId)
{
    if (QThread::currentThread() == thread()) {
        markUnsaved(snapshotId);
        return;
    }
    // Only the id travels, so a snapshot removed before the call runs matches nothing.
    QMetaObject::invokeMethod(
        this, [this, snapshotId] { markUnsaved(snapshotId); }, Qt::QueuedConnection);
}

void SnapshotDataList::markUnsaved(quint64 snapshotId)
{
    for (const Entry &entry : m_entries) {
        if (entry.record->id() == snapshotId)
            entry.context->markUnsaved();
    }
}

std::vector<ISnapshotData *> SnapshotDataList::firstByNumber(int from, int length) const
{
    std::vector<ISnapshotData *> first(std::size_t(std::max(0, length)), nullptr);
    for (const Entry &entry : m_entries) {
        const int index = entry.record->number() - from;
        // Where two contexts share a number the one added earlier wins, as in find.
        if (index >= 0 && index < length && !first[std::size_t(index)])
            first[std::size_t(index)] = entry.record.get();
    }
    return first;
}

} // namespace OrvennaCore
