/*
 * Holds the settings an input channel has beyond those of its base class, as typed properties that
 * can be read and changed in memory. Callers work through the IInputChannelData interface: a
 * getter reads its property with the inherited value(), and a setter hands the new value to the
 * inherited setValue(). The ids, channel number and channel type enter through the constructor and
 * have no field here, because they belong to the base.
 */
#pragma once

#include "database/repositories/records/SqlChannelData.h"

#include "model/ModelTypes.h"
#include "model/blocks/AutomixerTypes.h"
#include "model/records/IInputChannelData.h"

namespace OrvennaDatabase {

class SqlInputChannelRepository;

// The stored values of one input channel. Row of table Channel.
class SqlInputChannelData : public SqlFadedChannelData<OrvennaCore::IInputChannelData>
{
public:
    SqlInputChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                        OrvennaCore::ChannelType channelType);

    // The ids travel as one QString that this class neither splits nor checks, so callers must
    // agree on its format.
    QString controlGroupMemberIds() const override { return value(m_controlGroupMemberIds); }
    void setControlGroupMemberIds(const QString &controlGroupMemberIds) override
    {
        setValue(m_controlGroupMemberIds, controlGroupMemberIds);
    }
    OrvennaCore::SoloBusType soloTargetBus() const override { return value(m_soloTargetBus); }
    void setSoloTargetBus(OrvennaCore::SoloBusType soloTargetBus) override
    {
        setValue(m_soloTargetBus, soloTargetBus);
    }
    quint64 gangId() const override { return value(m_gangId); }
    // Takes the id as given; nothing here checks that such a gang exists.
    void setGangId(quint64 gangId) override { setValue(m_gangId, gangId); }
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override { return value(m_eqDynamicsOrder); }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) override
    {
        setValue(m_eqDynamicsOrder, eqDynamicsOrder);
    }
    Orvenna::Core::AutomixerMode automixerMode() const override { return value(m_automixerMode); }
    void setAutomixerMode(Orvenna::Core::AutomixerMode automixerMode) override
    {
        setValue(m_automixerMode, automixerMode);
    }
    float automixerWeight() const override { return value(m_automixerWeight); }
    void setAutomixerWeight(float automixerWeight) override { setValue(m_automixerWeight, automixerWeight); }

private:
    // The repository needs the property objects themselves, while the public accessors hand out
    // plain values.
    friend class SqlInputChannelRepository;

    Orvenna::Database::MappedSqlProperty<quint64> m_gangId;
    Orvenna::Database::MappedSqlProperty<QString> m_controlGroupMemberIds;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::SoloBusType> m_soloTargetBus;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::EqDynamicsOrder> m_eqDynamicsOrder;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::AutomixerMode> m_automixerMode;
    Orvenna::Database::MappedSqlProperty<float> m_automixerWeight;
};

} // namespace OrvennaDatabase
