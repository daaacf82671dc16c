#pragma once

#include <memory>
#include <vector>

namespace OrvennaDatabase {
class ISocketDeleteListener;
class SqlBankRepository;
class SqlChannelScopeRepository;
class SqlGangRepository;
class SqlMacroRepository;
class SqlScopeRepository;
class SqlSnapshotRepository;
class SqlSocketInfoRepository;
class SqlUiChannelRepository;
} // namespace OrvennaDatabase

namespace Orvenna {
namespace Database {

class ISessionDatabase;
class SqlPluginDataRepository;
class SqlPresetRepository;
class SqlSessionRepository;

// The repositories of the session-level tables, each built once for the whole run.
struct SessionRepositories
{
    std::shared_ptr<SqlSessionRepository> session;
    std::shared_ptr<OrvennaDatabase::SqlSnapshotRepository> snapshots;
    std::shared_ptr<OrvennaDatabase::SqlChannelScopeRepository> channelScopes;
    std::shared_ptr<OrvennaDatabase::SqlScopeRepository> scopes;
    std::shared_ptr<OrvennaDatabase::SqlSocketInfoRepository> socketInfos;
    std::shared_ptr<OrvennaDatabase::SqlGangRepository> gangs;
    std::shared_ptr<SqlPresetRepository> presets;
    std::shared_ptr<SqlPluginDataRepository> pluginData;
    std::shared_ptr<OrvennaDatabase::SqlMacroRepository> macros;
    std::shared_ptr<OrvennaDatabase::SqlUiChannelRepository> uiChannels;
    std::shared_ptr<OrvennaDatabase::SqlBankRepository> banks;
};

// Builds every repository over the session database, each with the identity provider of its
// table and registered as the database's observer, and registers the socket delete listeners (the sender- and
// then the receiver-socket repository) in the order given. The database outlives the repositories.
SessionRepositories
buildSessionRepositories(ISessionDatabase &database,
                         const std::vector<OrvennaDatabase::ISocketDeleteListener *> &socketDeleteListeners);

} // namespace Database
} // namespace Orvenna
