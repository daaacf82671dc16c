/*
 * Maps the settings of dynamics processors to table DynamicProcessor. One processor is identified
 * within its snapshot by four values: channel number, channel type, dynamics type and band index.
 * makeData takes them from a live processor, the factory from the columns of a row, and both pass
 * them to the same record constructor.
 */
#include "database/repositories/instances/SqlDynamicsProcessorDataRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// Hands over only the database and the mapping, with neither a row condition nor an identity
// provider.
SqlDynamicsProcessorDataRepository::SqlDynamicsProcessorDataRepository(ISessionDatabase *database)
    : SqlRepository(database, columnMapping())
{}

// The entity must not be null. The four values are passed in the constructor's order, band index
// last.
std::shared_ptr<OrvennaCore::IDynamicsProcessorData>
SqlDynamicsProcessorDataRepository::makeData(quint64 id, quint64 snapshotId,
                                             OrvennaCore::IDynamicsProcessor *entity)
{
    return std::make_shared<SqlDynamicsProcessorData>(id, snapshotId, entity->channelNumber(),
                                                      entity->channelType(), entity->dynamicsType(),
                                                      entity->bandIndex());
}

// The entity's bandIndex is stored in column processorNumber. Keys and constructor arguments run
// in opposite orders: the INSERT lists processorNumber, dynamicsType, channelType, channelNumber,
// the constructor takes them from channelNumber to processorNumber. Since channelNumber and
// processorNumber are both quint16, exchanging their arguments would compile and mix up the two
// values.
SqlDynamicsProcessorDataRepository::Definition SqlDynamicsProcessorDataRepository::columnMapping()
{
    return SqlRepositoryBuilder("DynamicProcessor")
        .withKeys<SqlDynamicsProcessorData, OrvennaCore::IDynamicsProcessor>(
            IdFunctionBinding<SqlDynamicsProcessorData>(), snapshotIdBinding<SqlDynamicsProcessorData>(),
            constructedFrom<SqlDynamicsProcessorData>(
                ConstructorArgument<quint16>("channelNumber"),
                ConstructorArgument<OrvennaCore::ChannelType>("channelType"),
                ConstructorArgument<OrvennaCore::DynamicsType>("dynamicsType"),
                ConstructorArgument<quint16>("processorNumber")),
            key("processorNumber", &SqlDynamicsProcessorData::processorNumber,
                &OrvennaCore::IDynamicsProcessor::bandIndex),
            key("dynamicsType", &SqlDynamicsProcessorData::dynamicsType,
                &OrvennaCore::IDynamicsProcessor::dynamicsType),
            key("channelType", &SqlDynamicsProcessorData::channelType,
                &OrvennaCore::IDynamicsProcessor::channelType),
            key("channelNumber", &SqlDynamicsProcessorData::channelNumber,
                &OrvennaCore::IDynamicsProcessor::channelNumber))
        .withProperties(property("hold", &SqlDynamicsProcessorData::m_hold),
                        property("release", &SqlDynamicsProcessorData::m_release),
                        property("attack", &SqlDynamicsProcessorData::m_attack),
                        property("ratio", &SqlDynamicsProcessorData::m_ratio),
                        property("knee", &SqlDynamicsProcessorData::m_knee),
                        property("threashold", &SqlDynamicsProcessorData::m_threshold),
                        property("range", &SqlDynamicsProcessorData::m_range),
                        property("gain", &SqlDynamicsProcessorData::m_gain))
        .build();
}

} // namespace OrvennaDatabase
