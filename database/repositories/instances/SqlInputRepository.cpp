/*
 * Maps the input settings of channels to table Input, keyed by channel number and channel type.
 * The constructor builds an id source for the table named in columnMapping and gives the base that
 * same layout. makeData fills the key of a record, and settings such as trim, delay and balance
 * are bound as properties.
 */
#include "database/repositories/instances/SqlInputRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

SqlInputRepository::SqlInputRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<OrvennaCore::IInputData> SqlInputRepository::makeData(quint64 id, quint64 snapshotId,
                                                                      OrvennaCore::IInput *entity)
{
    // Passes channel number before type, the order in which columnMapping lists the constructor
    // arguments; a change in the record's constructor has to be followed in both places.
    return std::make_shared<SqlInputData>(id, snapshotId, entity->channelNumber(), entity->channelType());
}

SqlInputRepository::Definition SqlInputRepository::columnMapping()
{
    // The delay and its enabled flag are separate columns, so a delay value can be kept while the
    // delay is off.
    return SqlRepositoryBuilder("Input")
        .withKeys<SqlInputData, OrvennaCore::IInput>(
            IdFunctionBinding<SqlInputData>(), snapshotIdBinding<SqlInputData>(),
            constructedFrom<SqlInputData>(ConstructorArgument<quint16>("channelNumber"),
                                          ConstructorArgument<OrvennaCore::ChannelType>("channelType")),
            key("channelType", &SqlInputData::channelType, &OrvennaCore::IInput::channelType),
            key("channelNumber", &SqlInputData::channelNumber, &OrvennaCore::IInput::channelNumber))
        .withProperties(property("polarity", &SqlInputData::m_polarity),
                        property("width", &SqlInputData::m_width),
                        property("balance", &SqlInputData::m_balance),
                        property("delayEnabled", &SqlInputData::m_delayEnabled),
                        property("delay", &SqlInputData::m_delay), property("trim", &SqlInputData::m_trim),
                        property("gainTrackingEnabled", &SqlInputData::m_gainTrackingEnabled))
        .build();
}

} // namespace OrvennaDatabase
