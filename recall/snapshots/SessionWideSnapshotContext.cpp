/*
 * Answers with a fixed id, number and name, and tracks only whether a load is running. Saving,
 * marking unsaved and creation do nothing.
 */
#include "recall/snapshots/SessionWideSnapshotContext.h"

#include "model/records/ISnapshotData.h"

namespace OrvennaCore {

quint64 SessionWideSnapshotContext::id() const
{
    return SnapshotId;
}

quint16 SessionWideSnapshotContext::number() const
{
    return SnapshotNumber;
}

QString SessionWideSnapshotContext::name() const
{
    return QStringLiteral("Session");
}

bool SessionWideSnapshotContext::isLoading() const
{
    return m_loading;
}

void SessionWideSnapshotContext::markUnsaved() {}

void SessionWideSnapshotContext::save() {}

// The argument is ignored because this context has no unsaved state to keep or drop.
void SessionWideSnapshotContext::beginLoad(bool)
{
    m_loading = true;
    emit loadingSnapshot();
}

void SessionWideSnapshotContext::endLoad()
{
    m_loading = false;
}

void SessionWideSnapshotContext::cancelLoad()
{
    m_loading = false;
}

void SessionWideSnapshotContext::beginCreation() {}

void SessionWideSnapshotContext::endCreation() {}

QObject *SessionWideSnapshotContext::contextObject()
{
    return this;
}

std::weak_ptr<ISnapshotData> SessionWideSnapshotContext::data() const
{
    // Locking this yields null, so callers have to check before they use the record.
    return {};
}

} // namespace OrvennaCore
