/*
 * Creates a record in the repository, wraps it in a context and lets the loader fill it, giving up
 * with null if the record or the context cannot be had.
 */
#include "assembly/snapshots/SnapshotCreator.h"

#include "assembly/snapshots/ISnapshotContextFactory.h"
#include "assembly/snapshots/ISnapshotDataLoader.h"
#include "model/CoreLog.h"
#include "model/ISnapshotContext.h"
#include "model/records/ISnapshotData.h"
#include "model/repositories/ISnapshotRepository.h"

#include <QDebug>

namespace OrvennaCore {

SnapshotCreator::SnapshotCreator(ISession *session, std::shared_ptr<ISnapshotRepository> repository,
                                 ISnapshotContextFactory *contextFactory,
                                 std::shared_ptr<ISnapshotDataLoader> loader)
    : m_session(session), m_repository(std::move(repository)), m_contextFactory(contextFactory),
      m_loader(std::move(loader))
{}

std::unique_ptr<ISnapshotContext> SnapshotCreator::create(quint16 number, ISnapshotDataProvider &provider)
{
    if (!m_repository || !m_contextFactory)
        return nullptr;
    auto record = m_repository->create(number, provider).lock();
    if (!record)
        return nullptr;
    // The record is moved into the context factory, so from here on it is reached only through the
    // context.
    auto context = m_contextFactory->create(std::move(record));
    if (!context)
        return nullptr;
    const quint64 id = context->id();
    qCDebug(coreLog) << "Creating new snapshot with number:" << number << "and id:" << id;

    context->beginCreation();
    // Without a loader or session this step is skipped, yet the creation is still closed and the
    // context returned.
    if (m_loader && m_session)
        m_loader->create(*m_session, *context, id);
    context->endCreation();
    return context;
}

} // namespace OrvennaCore
