/*
 * Connects effect entities with rows of table Effect by giving the base repository an id source, a
 * column mapping and a factory for records. The constructor takes both the table name and the
 * base's definition from the static mapping. Records from makeData carry only identity and effect
 * number, and the settings are bound as properties in the mapping. The class adds no state of its
 * own.
 */
#include "database/repositories/instances/SqlEffectRepository.h"

#include "database/repositories/SqlRepositoryBuilder.h"

#include "database/IdentityProvider.h"

namespace OrvennaDatabase {

using namespace Orvenna::Database;

// Calls columnMapping twice, and each call builds a new definition: one supplies the table name to
// the identity provider, the other goes to the base. Taking the name from the mapping keeps ids
// and rows on the same table if it is renamed.
SqlEffectRepository::SqlEffectRepository(ISessionDatabase *database)
    : SqlRepository(database, std::string(),
                    std::make_shared<IdentityProvider>(columnMapping().tableName, database), columnMapping())
{}

std::shared_ptr<OrvennaCore::IEffectData> SqlEffectRepository::makeData(quint64 id, quint64 snapshotId,
                                                                        OrvennaCore::IEffect *entity)
{
    // The cast keeps the low 16 bits, so numbers must lie in 0 to 65535 to stay distinct; 65537
    // would give the same key as 1.
    return std::make_shared<SqlEffectData>(id, snapshotId, quint16(entity->number()));
}

SqlEffectRepository::Definition SqlEffectRepository::columnMapping()
{
    // The name effectNumber serves twice: as constructor argument it feeds the record, and as key
    // it pairs the record's getter with IEffect::number. The properties point at members of
    // SqlEffectData, so renaming a member needs a change here while its column name can stay.
    return SqlRepositoryBuilder("Effect")
        .withKeys<SqlEffectData, OrvennaCore::IEffect>(
            IdFunctionBinding<SqlEffectData>(), snapshotIdBinding<SqlEffectData>(),
            constructedFrom<SqlEffectData>(ConstructorArgument<quint16>("effectNumber")),
            key("effectNumber", &SqlEffectData::effectNumber, &OrvennaCore::IEffect::number))
        .withProperties(
            property("offset", &SqlEffectData::m_offset), property("spread", &SqlEffectData::m_spread),
            property("ramp", &SqlEffectData::m_ramp), property("echoes", &SqlEffectData::m_echoes),
            property("width", &SqlEffectData::m_width),
            property("modulationShape", &SqlEffectData::m_modulationShape),
            property("leftModulationDepth", &SqlEffectData::m_leftModulationDepth),
            property("leftModulationRate", &SqlEffectData::m_leftModulationRate),
            property("rightDelay", &SqlEffectData::m_rightDelay),
            property("leftDelay", &SqlEffectData::m_leftDelay),
            property("crossFrequency", &SqlEffectData::m_crossFrequency),
            property("highDrive", &SqlEffectData::m_highDrive),
            property("highBoost", &SqlEffectData::m_highBoost),
            property("midDrive", &SqlEffectData::m_midDrive),
            property("midFrequency", &SqlEffectData::m_midFrequency),
            property("lowDrive", &SqlEffectData::m_lowDrive),
            property("lowFrequency", &SqlEffectData::m_lowFrequency),
            property("globalTapTempoEnabled", &SqlEffectData::m_globalTapTempoEnabled),
            property("unit", &SqlEffectData::m_unit), property("feedback", &SqlEffectData::m_feedback),
            property("delay", &SqlEffectData::m_delay), property("damping", &SqlEffectData::m_damping),
            property("earlyReflections", &SqlEffectData::m_earlyReflections),
            property("modulationDepth", &SqlEffectData::m_modulationDepth),
            property("modulationRate", &SqlEffectData::m_modulationRate),
            property("lowPassFrequency", &SqlEffectData::m_lowPassFrequency),
            property("highPassFrequency", &SqlEffectData::m_highPassFrequency),
            property("preDelay", &SqlEffectData::m_preDelay), property("decay", &SqlEffectData::m_decay),
            property("dryWetMix", &SqlEffectData::m_dryWetMix),
            property("effectType", &SqlEffectData::m_effectType))
        .build();
}

} // namespace OrvennaDatabase
