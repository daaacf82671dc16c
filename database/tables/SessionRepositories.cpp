#include "database/tables/SessionRepositories.h"

#include "database/ISessionDatabase.h"
#include "database/IdentityProvider.h"
#include "database/tables/SqlBankRepository.h"
#include "database/tables/SqlChannelScopeRepository.h"
#include "database/tables/SqlGangRepository.h"
#include "database/tables/SqlMacroRepository.h"
#include "database/tables/SqlPluginDataRepository.h"
#include "database/tables/SqlPresetRepository.h"
#include "database/tables/SqlScopeRepository.h"
#include "database/tables/SqlSessionRepository.h"
#include "database/tables/SqlSnapshotRepository.h"
#include "database/tables/SqlSocketInfoRepository.h"
#include "database/tables/SqlUiChannelRepository.h"

namespace Orvenna {
namespace Database {

using namespace OrvennaDatabase;

SessionRepositories
buildSessionRepositories(ISessionDatabase &database,
                         const std::vector<ISocketDeleteListener *> &socketDeleteListeners)
{
    const auto providers = [&database](const char *table) {
        return std::make_unique<IdentityProvider>(table, &database);
    };
    SessionRepositories repositories;
    repositories.session = std::make_shared<SqlSessionRepository>(database);
    repositories.snapshots = std::make_shared<SqlSnapshotRepository>(database, providers("Snapshot"));
    repositories.channelScopes =
        std::make_shared<SqlChannelScopeRepository>(database, providers("ChannelLoadScope"));
    repositories.scopes = std::make_shared<SqlScopeRepository>(database, providers("Scope"));
    repositories.socketInfos = std::make_shared<SqlSocketInfoRepository>(database, providers("SocketInfo"));
    for (ISocketDeleteListener *listener : socketDeleteListeners)
        repositories.socketInfos->addSocketDeleteListener(listener);
    repositories.gangs = std::make_shared<SqlGangRepository>(database, providers("Gang"));
    repositories.presets = std::make_shared<SqlPresetRepository>(database, providers("Preset"));
    repositories.pluginData = std::make_shared<SqlPluginDataRepository>(database);
    repositories.macros = std::make_shared<SqlMacroRepository>(database, providers("Macro"));
    repositories.uiChannels = std::make_shared<SqlUiChannelRepository>(database, providers("UiChannels"));
    repositories.banks = std::make_shared<SqlBankRepository>(database, providers("UiBanks"));
    return repositories;
}

} // namespace Database
} // namespace Orvenna
