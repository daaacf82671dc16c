/*
 * Owns the snapshot contexts of a session and keeps their numbers consistent as snapshots come and
 * go. Numbers live in the records, not in the list position, so lookups search by number and
 * renumbering writes to the records. remove and makeRoom both collect the affected contexts
 * through firstByNumber before changing any number, which keeps the search from tripping over
 * numbers already moved.
 */
#include "recall/SnapshotDataList.h"

#include "model/ISnapshotContext.h"
#include "model/ISnapshotData.h"

#include <QThread>

#include <algorithm>

namespace OrvennaCore {

SnapshotDataList::~SnapshotDataList() = default;

int SnapshotDataList::count() const
{
    return int(m_contexts.size());
}

void SnapshotDataList::add(std::unique_ptr<ISnapshotContext> context)
{
    // A null context, or one whose record is already gone, is dropped without a signal.
    if (!context)
        return;
    const auto record = context->data().lock();
    if (!record)
        return;
    m_contexts.push_back(std::move(context));
    emit snapshotDataAdded(record);
}

void SnapshotDataList::remove(int number)
{
    const auto found = std::find_if(m_contexts.begin(), m_contexts.end(),
                                    [number](const auto &context) { return context->number() == number; });
    if (found == m_contexts.end())
        return;
    // The context is kept alive until the function ends, so its data can still be handed to the
    // receivers after it has left the list.
    std::unique_ptr<ISnapshotContext> removed = std::move(*found);
    m_contexts.erase(found);
    emit snapshotDataRemoved(removed->data());

    // Each following number moves down by one, stopping at the first gap.
    const std::vector<ISnapshotContext *> following = firstByNumber(number + 1, 65536);
    // With 1, 2, 3 and 5 held, removing 2 gives the entries 3, none, 5: 3 becomes 2, the gap ends
    // the loop and 5 keeps its number.
    for (std::size_t i = 0; i < following.size() && following[i]; ++i) {
        if (const auto record = following[i]->data().lock())
            record->setNumber(quint16(number + int(i)));
    }
}

void SnapshotDataList::clear()
{
    // Unlike in remove, receivers are told while the contexts are still in the list.
    for (const auto &context : m_contexts)
        emit snapshotDataRemoved(context->data());
    m_contexts.clear();
}

void SnapshotDataList::makeRoom(int number)
{
    const int highest = count();
    if (number > highest)
        return;
    const std::vector<ISnapshotContext *> moving = firstByNumber(number, highest);
    // Going from the top down avoids two snapshots sharing a number on the way: with 1, 2 and 3,
    // making room at 2 turns 3 into 4 and then 2 into 3.
    for (std::size_t i = moving.size(); i-- > 0;) {
        if (!moving[i])
            continue;
        if (const auto record = moving[i]->data().lock())
            record->setNumber(quint16(number + int(i) + 1));
    }
}

void SnapshotDataList::notifyNumberingChanged()
{
    emit snapshotNumberingChanged();
}

ISnapshotContext *SnapshotDataList::find(int number) const
{
    for (const auto &context : m_contexts) {
        if (context->number() == number)
            return context.get();
    }
    return nullptr;
}

int SnapshotDataList::nextFreeNumber() const
{
    // Gaps are not filled: 1, 2 and 5 give 6, and an empty list gives 1.
    int result = 1;
    for (const auto &context : m_contexts) {
        if (context->number() >= result)
            result = context->number() + 1;
    }
    return result;
}

void SnapshotDataList::snapshotChanged(quint64 snapshotId)
{
    if (QThread::currentThread() == thread()) {
        markUnsaved(snapshotId);
        return;
    }
    // The list is the context object of the call, so Qt drops the queued call if the list is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, snapshotId] { markUnsaved(snapshotId); }, Qt::QueuedConnection);
}

void SnapshotDataList::markUnsaved(quint64 snapshotId)
{
    for (const auto &context : m_contexts) {
        if (context->id() == snapshotId)
            context->markUnsaved();
    }
}

std::vector<ISnapshotContext *> SnapshotDataList::firstByNumber(int from, int to) const
{
    // Starting one below the range makes the result empty when nothing lies in it. For 2 to 4 with
    // 1, 2 and 5 held, 5 is capped to 4 and the result has three entries, of which only the first
    // is set.
    int highest = from - 1;
    for (const auto &context : m_contexts)
        highest = std::max(highest, std::min(int(context->number()), to));
    std::vector<ISnapshotContext *> first(std::size_t(std::max(0, highest - from + 1)), nullptr);
    for (const auto &context : m_contexts) {
        const int number = context->number();
        if (number >= from && number <= to && !first[std::size_t(number - from)])
            first[std::size_t(number - from)] = context.get();
    }
    return first;
}

} // namespace OrvennaCore
