/*
 * Reads a stored session into the live session objects and ends by recalling the default snapshot.
 * prepareSession makes sure the session record and the two session-level snapshots exist, and load
 * then fills an ISession from that record. Both get the record through loadSessionRecord, which
 * creates one when the repository has none. Within load, loadSnapshotList has to run before the
 * recall, because it renumbers the snapshots and writes the matching default number back into the
 * record.
 */
#include "recall/session/SessionDataLoader.h"

#include "assembly/gangs/IGangManager.h"
#include "assembly/macros/IMacroDataLoader.h"
#include "assembly/macros/MacroManager.h"
#include "assembly/session/ISession.h"
#include "assembly/session/SessionLoadContext.h"
#include "assembly/snapshots/ISnapshotContextFactory.h"
#include "model/IPresetManager.h"
#include "model/ISnapshotContext.h"
#include "model/channels/IBusChannel.h"
#include "model/channels/ISoloChannel.h"
#include "model/io/IGpioController.h"
#include "model/meters/IMeterStore.h"
#include "model/records/ISessionData.h"
#include "model/records/ISnapshotData.h"
#include "model/records/ISnapshotDataList.h"
#include "model/repositories/ISessionRepository.h"
#include "model/repositories/ISnapshotRepository.h"
#include "recall/session/IDefaultSessionDataProvider.h"
#include "recall/session/ISessionScopeDataLoader.h"
#include "recall/snapshots/ISnapshotDataPreLoader.h"
#include "recall/snapshots/ISnapshotManager.h"
#include "recall/snapshots/SessionWideSnapshotContext.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace Orvenna::Core {

SessionDataLoader::SessionDataLoader(
    std::shared_ptr<ISessionRepository> sessionRepository,
    OrvennaCore::IDefaultSessionDataProvider *defaultSessionDataProvider,
    std::shared_ptr<OrvennaCore::ISnapshotRepository> snapshotRepository,
    OrvennaCore::ISnapshotManager *snapshotManager,
    OrvennaCore::ISnapshotContextFactory *snapshotContextFactory,
    std::shared_ptr<ISnapshotDataPreLoader> preLoader,
    std::shared_ptr<IDataLoader<OrvennaCore::ISoloChannel>> soloChannelLoader,
    std::shared_ptr<IMacroDataLoader> macroLoader, std::shared_ptr<IMeterStore> meterStore,
    std::shared_ptr<OrvennaCore::ISessionScopeDataLoader> sessionScopeDataLoader,
    std::shared_ptr<OrvennaCore::IGangManager> gangManager, std::shared_ptr<IPresetManager> presetManager,
    std::shared_ptr<IGpioController> gpioController)
    : m_sessionRepository(std::move(sessionRepository)),
      m_defaultSessionDataProvider(defaultSessionDataProvider),
      m_snapshotRepository(std::move(snapshotRepository)), m_snapshotManager(snapshotManager),
      m_snapshotContextFactory(snapshotContextFactory), m_preLoader(std::move(preLoader)),
      m_soloChannelLoader(std::move(soloChannelLoader)), m_macroLoader(std::move(macroLoader)),
      m_meterStore(std::move(meterStore)), m_sessionScopeDataLoader(std::move(sessionScopeDataLoader)),
      m_gangManager(std::move(gangManager)), m_presetManager(std::move(presetManager)),
      m_gpioController(std::move(gpioController))
{}

SessionDataLoader::~SessionDataLoader() = default;

// Resets the snapshot manager before the records are looked up. The result is weak, so the caller
// does not own the record, and it is empty when no record could be created.
std::weak_ptr<ISessionData> SessionDataLoader::prepareSession()
{
    m_snapshotManager->reset();
    m_snapshotRepository->ensureSessionSnapshot();
    m_snapshotRepository->ensureSessionContextSnapshot();
    return loadSessionRecord();
}

std::shared_ptr<ISessionData> SessionDataLoader::loadSessionRecord()
{
    if (auto record = m_sessionRepository->sessionData().lock())
        return record;
    // Defaults are filled in only here, so a record that already exists keeps its stored values.
    // Without a provider the new record stays as the repository made it.
    auto record = m_sessionRepository->create(QStringLiteral("New Session")).lock();
    if (record && m_defaultSessionDataProvider)
        m_defaultSessionDataProvider->provide(*record);
    return record;
}

void SessionDataLoader::load(OrvennaCore::ISession &session, std::shared_ptr<SessionLoadContext> loadContext)
{
    const auto record = loadSessionRecord();
    // Nothing in the session has been touched yet, so without a record it keeps its former state.
    if (!record)
        return;
    if (OrvennaCore::IBusChannel *master = session.masterChannel())
        master->setDefaults();
    session.setSessionData(record);
    m_presetManager->reload();
    m_gangManager->reloadGangs();
    m_gpioController->resetOutput();

    if (OrvennaCore::ISnapshotDataList *list = session.snapshotDataList())
        loadSnapshotList(*record, *list, loadContext.get());

    if (!m_sessionWideContext)
        m_sessionWideContext = std::make_shared<OrvennaCore::SessionWideSnapshotContext>();
    const DataLoadContext soloContext{m_sessionWideContext->id(), false, true};
    for (OrvennaCore::ISoloChannel *channel : session.soloChannels())
        m_soloChannelLoader->load(channel, soloContext);

    OrvennaCore::MacroManager *macros = OrvennaCore::MacroManager::instance();
    // The macros are created one by one below, so those of the previous session have to go first.
    macros->clearMacros();
    for (const auto &macro : m_macroLoader->load())
        macros->createMacroFromData(macro);

    m_sessionScopeDataLoader->load(session);
    // The default number is read only now because loadSnapshotList may have changed it.
    // loadContext is moved away here, so nothing after this line may use it.
    m_snapshotManager->load(record->defaultSnapshotNumber(), false, std::move(loadContext));
    session.markCrashRecovery();
    m_meterStore->refreshAll();
}

void SessionDataLoader::loadSnapshotList(ISessionData &record, OrvennaCore::ISnapshotDataList &list,
                                         SessionLoadContext *loadContext)
{
    list.clear();
    std::vector<std::shared_ptr<OrvennaCore::ISnapshotData>> snapshots;
    for (const auto &stored : m_snapshotRepository->snapshots()) {
        // Locking keeps each record alive through the sort and the loop. Records already gone are
        // dropped, so they take up no number and no share of the progress total.
        if (auto snapshot = stored.lock())
            snapshots.push_back(std::move(snapshot));
    }
    m_preLoader->preloadSessionData();
    // Being stable, the sort leaves records with equal numbers in the order the repository
    // returned them.
    std::stable_sort(snapshots.begin(), snapshots.end(),
                     [](const auto &a, const auto &b) { return a->number() < b->number(); });
    if (loadContext)
        loadContext->setTotal(ushort(snapshots.size()));

    // The stored default names a row by the number it carried before the renumbering.
    const quint16 storedDefault = record.defaultSnapshotNumber();
    int defaultNumber = -1;
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const auto number = quint16(i + 1);
        // Taken before setNumber overwrites it, since the default is matched against the old
        // number. Stored numbers 2, 5 and 9 become 1, 2 and 3, so a stored default of 5 ends up as
        // 2.
        const quint16 storedNumber = snapshots[i]->number();
        if (storedNumber != number)
            snapshots[i]->setNumber(number);
        auto context = m_snapshotContextFactory->create(snapshots[i]);
        if (context) {
            m_preLoader->loadSnapshot(*context);
            list.add(std::move(context));
        }
        // Only the first match counts: with two records stored as 4 and a default of 4, the one
        // sorted first becomes the default.
        if (defaultNumber == -1 && storedNumber == storedDefault)
            defaultNumber = number;
        if (loadContext)
            loadContext->reportProgress(number);
        // The progress reaches the screen; a click or key waits for the load's end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // The load recalls the default snapshot at its end, so the first snapshot is not recalled here.
    if (list.count() == 0)
        defaultNumber = m_snapshotManager->createSnapshotWithoutRecall(-1);
    // Still -1 when no record carried the stored default, or when the creation above made no
    // snapshot; the number then falls back to 1.
    if (defaultNumber == -1)
        defaultNumber = 1;
    record.setDefaultSnapshotNumber(quint16(defaultNumber));
    if (loadContext)
        loadContext->finishPreLoading();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Orvenna::Core
