/*
 * Declares the creator that joins repository, context factory and loader into one creation step.
 */
#pragma once

#include "assembly/snapshots/ISnapshotCreator.h"

namespace OrvennaCore {

class ISession;
class ISnapshotContextFactory;
class ISnapshotDataLoader;
class ISnapshotRepository;

class SnapshotCreator : public ISnapshotCreator
{
public:
    // None is owned but the shared ones.
    SnapshotCreator(ISession *session, std::shared_ptr<ISnapshotRepository> repository,
                    ISnapshotContextFactory *contextFactory, std::shared_ptr<ISnapshotDataLoader> loader);

    // Null as well when the repository or the context factory is missing.
    std::unique_ptr<ISnapshotContext> create(quint16 number, ISnapshotDataProvider &provider) override;

private:
    // The session and the context factory are plain pointers and must outlive the calls to create.
    ISession *const m_session;
    const std::shared_ptr<ISnapshotRepository> m_repository;
    ISnapshotContextFactory *const m_contextFactory;
    const std::shared_ptr<ISnapshotDataLoader> m_loader;
};

} // namespace OrvennaCore
