#include "database/tables/SqlChannelScopeRepository.h"

#include "database/sqlite/SqLiteRow.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlChannelScopeRepository::SqlChannelScopeRepository(ISessionDatabase &database,
                                                     std::unique_ptr<IIdentityProvider> identityProvider)
    : KeyedRepository(database, QStringLiteral("ChannelLoadScope"), std::move(identityProvider))
{}

std::weak_ptr<OrvennaCore::IChannelLoadScopeData>
SqlChannelScopeRepository::channelScope(int channelType, quint16 channelNumber)
{
    return scope(0, channelType, channelNumber);
}

std::weak_ptr<OrvennaCore::IChannelLoadScopeData> SqlChannelScopeRepository::channelTypeScope(int channelType)
{
    return scope(1, channelType, 0);
}

std::weak_ptr<OrvennaCore::IChannelLoadScopeData>
SqlChannelScopeRepository::scope(int scopeType, int channelType, quint16 channelNumber)
{
    return findOrCreate({scopeType, channelType, channelNumber}, [&](std::uint64_t id) {
        return std::make_shared<SqlChannelLoadScopeData>(id, scopeType, channelType, channelNumber);
    });
}

std::string SqlChannelScopeRepository::insertStatement() const
{
    return "INSERT INTO ChannelLoadScope (id, scopeType, channelType, channelNumber, loadChannelStereoData, "
           "loadChannelInputRouteData, loadChannelNameData, loadChannelMuteData, loadChannelGainData, "
           "loadChannelOutputRouteData, loadBusModeData, loadControlGroupMemberData, loadInputTrimData, "
           "loadInputDelayData, loadInputBalanceAndWitdthData, loadValvixData, loadPreInsertData, "
           "loadPostInsertData, loadBusGroupSendData, loadBusAuxSendData, loadPanData, loadFilterData, "
           "loadEqualiserData, loadMultibandDynamicsData, loadKeyedDynamicsData) VALUES (:id, :scopeType, "
           ":channelType, :channelNumber, :loadChannelStereoData, :loadChannelInputRouteData, "
           ":loadChannelNameData, :loadChannelMuteData, :loadChannelGainData, :loadChannelOutputRouteData, "
           ":loadBusModeData, :loadControlGroupMemberData, :loadInputTrimData, :loadInputDelayData, "
           ":loadInputBalanceAndWitdthData, :loadValvixData, :loadPreInsertData, :loadPostInsertData, "
           ":loadBusGroupSendData, :loadBusAuxSendData, :loadPanData, :loadFilterData, :loadEqualiserData, "
           ":loadMultibandDynamicsData, :loadKeyedDynamicsData)";
}

std::string SqlChannelScopeRepository::updateStatement() const
{
    return "UPDATE ChannelLoadScope SET scopeType = :scopeType, channelType = :channelType, channelNumber = "
           ":channelNumber, loadChannelStereoData = :loadChannelStereoData, loadChannelInputRouteData = "
           ":loadChannelInputRouteData, loadChannelNameData = :loadChannelNameData, loadChannelMuteData = "
           ":loadChannelMuteData, loadChannelGainData = :loadChannelGainData, loadChannelOutputRouteData = "
           ":loadChannelOutputRouteData, loadBusModeData = :loadBusModeData, loadControlGroupMemberData = "
           ":loadControlGroupMemberData, loadInputTrimData = :loadInputTrimData, loadInputDelayData = "
           ":loadInputDelayData, loadInputBalanceAndWitdthData = :loadInputBalanceAndWitdthData, "
           "loadValvixData = :loadValvixData, loadPreInsertData = :loadPreInsertData, loadPostInsertData = "
           ":loadPostInsertData, loadBusGroupSendData = :loadBusGroupSendData, loadBusAuxSendData = "
           ":loadBusAuxSendData, loadPanData = :loadPanData, loadFilterData = :loadFilterData, "
           "loadEqualiserData = :loadEqualiserData, loadMultibandDynamicsData = :loadMultibandDynamicsData, "
           "loadKeyedDynamicsData = :loadKeyedDynamicsData WHERE id = :id";
}

std::string SqlChannelScopeRepository::selectStatement() const
{
    return "SELECT * FROM ChannelLoadScope";
}

void SqlChannelScopeRepository::bind(SqLiteBindings &bindings, const SqlChannelLoadScopeData &record) const
{
    bindings.bind(":id", record.id());
    bindings.bind(":scopeType", record.scopeType());
    bindings.bind(":channelType", record.channelType());
    bindings.bind(":channelNumber", record.channelNumber());
#define ORVENNA_BIND_FLAG(getter, Setter) bindings.bind(":" #getter, record.getter());
    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_BIND_FLAG)
#undef ORVENNA_BIND_FLAG
}

std::shared_ptr<SqlChannelLoadScopeData> SqlChannelScopeRepository::read(const SqLiteRow &row) const
{
    const auto channelNumber = static_cast<quint16>(row.getInt("channelNumber"));
    const int channelType = row.getInt("channelType");
    const int scopeType = row.getInt("scopeType");
    const auto id = static_cast<std::uint64_t>(row.getInt64("id"));
    auto record = std::make_shared<SqlChannelLoadScopeData>(id, scopeType, channelType, channelNumber);
#define ORVENNA_READ_FLAG(getter, Setter) record->set##Setter(row.getBool(#getter));
    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_READ_FLAG)
#undef ORVENNA_READ_FLAG
    return record;
}

ScopeKey SqlChannelScopeRepository::keyOf(const SqlChannelLoadScopeData &record) const
{
    return {record.scopeType(), record.channelType(), record.channelNumber()};
}

} // namespace OrvennaDatabase
