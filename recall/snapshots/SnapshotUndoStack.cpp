/*
 * Remembers the current snapshot and at most one neighbour on each side, as pointers it does not
 * own. A new recall moves the current entry to previous and discards redo. Undo and redo share one
 * step with the two sides swapped, and a deletion drops the entries that point to the context.
 */
#include "recall/snapshots/SnapshotUndoStack.h"

#include "model/ISnapshotContext.h"

namespace OrvennaCore {

bool SnapshotUndoStack::canUndoSnapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_previous != nullptr;
}

bool SnapshotUndoStack::canRedoSnapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_next != nullptr;
}

void SnapshotUndoStack::onSnapshotFired(ISnapshotContext *context)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_previous = m_current;
        m_next = nullptr;
        m_current = context;
    }
    // Emitting under the lock would deadlock a directly connected slot that calls canUndoSnapshot,
    // as the mutex is not recursive.
    emit canUndoSnapshotChanged();
    emit canRedoSnapshotChanged();
}

int SnapshotUndoStack::undo()
{
    return step(m_previous, m_next);
}

int SnapshotUndoStack::redo()
{
    return step(m_next, m_previous);
}

int SnapshotUndoStack::step(ISnapshotContext *&towards, ISnapshotContext *&away)
{
    int number = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!towards)
            return 0;
        // With previous 3 and current 5, undo leaves current 3 and next 5 and returns 3; a second
        // undo then returns 0, while redo restores the first state.
        away = m_current;
        m_current = towards;
        towards = nullptr;
        number = m_current->number();
    }
    emit canUndoSnapshotChanged();
    emit canRedoSnapshotChanged();
    return number;
}

void SnapshotUndoStack::clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_previous = m_next = m_current = nullptr;
    }
    emit canUndoSnapshotChanged();
    emit canRedoSnapshotChanged();
}

void SnapshotUndoStack::onDeletingSnapshot(ISnapshotContext *context)
{
    if (!context)
        return;
    // These carry the outcome past the unlock, so a context found in no entry emits nothing.
    bool undoChanged = false;
    bool redoChanged = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A snapshot recalled twice in a row is both previous and current: no entry may outlive it.
        if (m_current == context) {
            m_previous = m_next = m_current = nullptr;
            undoChanged = redoChanged = true;
        } else {
            if (m_previous == context) {
                m_previous = nullptr;
                undoChanged = true;
            }
            if (m_next == context) {
                m_next = nullptr;
                redoChanged = true;
            }
        }
    }
    if (undoChanged)
        emit canUndoSnapshotChanged();
    if (redoChanged)
        emit canRedoSnapshotChanged();
}

} // namespace OrvennaCore
