/*
 * Declares the loader that turns stored session records into a live session, with its
 * collaborators passed in once and held for its lifetime. A caller can use prepareSession to get
 * the record ahead of load; load looks the record up again by itself and does not depend on what
 * prepareSession returned. The snapshot list is handled by a private step that settles the default
 * number which the final recall uses.
 */
#pragma once

#include "recall/loaders/IDataLoader.h"
#include "recall/session/ISessionDataLoader.h"

#include <memory>

namespace OrvennaCore {
class IDefaultSessionDataProvider;
class IGangManager;
class ISessionScopeDataLoader;
class ISnapshotContext;
class ISnapshotContextFactory;
class ISnapshotDataList;
class ISnapshotManager;
class ISnapshotRepository;
class ISoloChannel;
} // namespace OrvennaCore

namespace Orvenna::Core {

class IGpioController;
class IMacroDataLoader;
class IMeterStore;
class IPresetManager;
class ISessionRepository;
class ISnapshotDataPreLoader;

// Loads the session record, the snapshot list with every snapshot's records, the solo channels, the
// macros and the recall scopes, then recalls the session's default snapshot.
class SessionDataLoader : public ISessionDataLoader
{
public:
    // The shared pointers are moved into the members. The three raw pointers are only borrowed, so
    // their objects have to outlive the loader.
    SessionDataLoader(std::shared_ptr<ISessionRepository> sessionRepository,
                      OrvennaCore::IDefaultSessionDataProvider *defaultSessionDataProvider,
                      std::shared_ptr<OrvennaCore::ISnapshotRepository> snapshotRepository,
                      OrvennaCore::ISnapshotManager *snapshotManager,
                      OrvennaCore::ISnapshotContextFactory *snapshotContextFactory,
                      std::shared_ptr<ISnapshotDataPreLoader> preLoader,
                      std::shared_ptr<IDataLoader<OrvennaCore::ISoloChannel>> soloChannelLoader,
                      std::shared_ptr<IMacroDataLoader> macroLoader, std::shared_ptr<IMeterStore> meterStore,
                      std::shared_ptr<OrvennaCore::ISessionScopeDataLoader> sessionScopeDataLoader,
                      std::shared_ptr<OrvennaCore::IGangManager> gangManager,
                      std::shared_ptr<IPresetManager> presetManager,
                      std::shared_ptr<IGpioController> gpioController);
    ~SessionDataLoader() override;

    std::weak_ptr<ISessionData> prepareSession() override;
    // Progress is reported only when loadContext is set. Events are processed between snapshots,
    // so other queued work can run before this returns.
    void load(OrvennaCore::ISession &session, std::shared_ptr<SessionLoadContext> loadContext) override;

private:
    // Returns the repository's current record or a newly created one, and null when the creation
    // fails.
    std::shared_ptr<ISessionData> loadSessionRecord();
    // Numbers the stored snapshots 1..N in stored order and reads their records; sets the record's
    // default snapshot number to one that exists.
    void loadSnapshotList(ISessionData &record, OrvennaCore::ISnapshotDataList &list,
                          SessionLoadContext *loadContext);

    const std::shared_ptr<ISessionRepository> m_sessionRepository;
    // May be null; a new record then gets no defaults.
    OrvennaCore::IDefaultSessionDataProvider *const m_defaultSessionDataProvider;
    const std::shared_ptr<OrvennaCore::ISnapshotRepository> m_snapshotRepository;
    OrvennaCore::ISnapshotManager *const m_snapshotManager;
    OrvennaCore::ISnapshotContextFactory *const m_snapshotContextFactory;
    const std::shared_ptr<ISnapshotDataPreLoader> m_preLoader;
    const std::shared_ptr<IDataLoader<OrvennaCore::ISoloChannel>> m_soloChannelLoader;
    const std::shared_ptr<IMacroDataLoader> m_macroLoader;
    const std::shared_ptr<IMeterStore> m_meterStore;
    // The one member that changes after construction: null until a load creates it, then reused
    // for its id when the solo channels are loaded.
    std::shared_ptr<OrvennaCore::ISnapshotContext> m_sessionWideContext;
    const std::shared_ptr<OrvennaCore::ISessionScopeDataLoader> m_sessionScopeDataLoader;
    const std::shared_ptr<OrvennaCore::IGangManager> m_gangManager;
    const std::shared_ptr<IPresetManager> m_presetManager;
    const std::shared_ptr<IGpioController> m_gpioController;
};

} // namespace Orvenna::Core
