/*
 * Adds two values to the inherited faded-channel record: a text of member ids and a control mode.
 * Getters and setters go through the inherited value() and setValue(), so the class does no
 * locking of its own.
 */
#pragma once

#include "database/repositories/records/SqlChannelData.h"

#include "model/ModelTypes.h"
#include "model/records/IControlGroupChannelData.h"

namespace OrvennaDatabase {

class SqlControlGroupChannelRepository;

// The stored values of one control-group channel. Row of table Channel.
class SqlControlGroupChannelData : public SqlFadedChannelData<OrvennaCore::IControlGroupChannelData>
{
public:
    SqlControlGroupChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                               OrvennaCore::ChannelType channelType);

    // Returned by value, so the caller's text stays as it was when the record changes later.
    std::string controlGroupMemberIds() const override { return value(m_controlGroupMemberIds); }
    void setControlGroupMemberIds(const std::string &controlGroupMemberIds) override
    {
        setValue(m_controlGroupMemberIds, controlGroupMemberIds);
    }
    OrvennaCore::ControlGroupControlMode controlGroupControlMode() const override
    {
        return value(m_controlGroupControlMode);
    }
    void setControlGroupControlMode(OrvennaCore::ControlGroupControlMode controlGroupControlMode) override
    {
        setValue(m_controlGroupControlMode, controlGroupControlMode);
    }

private:
    friend class SqlControlGroupChannelRepository;

    // Stored as one plain string; this class neither splits nor checks it.
    Orvenna::Database::MappedSqlProperty<std::string> m_controlGroupMemberIds;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::ControlGroupControlMode> m_controlGroupControlMode;
};

} // namespace OrvennaDatabase
