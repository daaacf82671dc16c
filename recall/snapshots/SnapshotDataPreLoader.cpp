#include "recall/snapshots/SnapshotDataPreLoader.h"

#include "model/CoreLog.h"
#include "model/ISnapshotContext.h"
#include "model/repositories/ISnapshotAwareRepository.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace Orvenna {
namespace Core {

namespace {

// Runs a step that may throw anything; a failure is logged after the given text.
template <typename Step> void logFailure(const char *failure, Step &&step)
{
    try {
        step();
    } catch (const std::exception &exception) {
        qCCritical(coreLog).noquote().nospace() << failure << exception.what();
    } catch (...) {
        qCCritical(coreLog).noquote().nospace() << failure << "unknown exception";
    }
}

} // namespace

void SnapshotDataPreLoader::add(std::shared_ptr<OrvennaCore::ISnapshotAwareRepository> repository)
{
    if (!repository ||
        std::find(m_repositories.begin(), m_repositories.end(), repository) != m_repositories.end())
        return;
    m_repositories.push_back(std::move(repository));
}

void SnapshotDataPreLoader::preloadSessionData()
{
    readAll([](OrvennaCore::ISnapshotAwareRepository &repository) { return repository.preload(); },
            "Crash recovery preload failed. Exception was: ");
}

void SnapshotDataPreLoader::loadSnapshot(OrvennaCore::ISnapshotContext &context)
{
    // Reading the records changes nothing: the stored unsaved flag stays with them.
    context.beginLoad(true);
    const quint64 snapshotId = context.id();
    readAll([snapshotId](
                OrvennaCore::ISnapshotAwareRepository &repository) { return repository.load(snapshotId); },
            "Preload failed. Exception was: ");
    context.endLoad();
}

void SnapshotDataPreLoader::readAll(const Read &read, const char *failure) const
{
    std::vector<std::future<void>> futures;
    futures.reserve(m_repositories.size());
    for (const auto &repository : m_repositories)
        logFailure(failure, [&] { futures.push_back(read(*repository)); });
    // Every read runs on the database thread already: waiting on each in turn costs no more than polling.
    for (auto &future : futures) {
        if (future.valid())
            logFailure(failure, [&] { future.get(); });
    }
}

} // namespace Core
} // namespace Orvenna
