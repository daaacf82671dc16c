#pragma once

#include "SqlChannelData.h"

#include "model/IControlGroupChannelData.h"
#include "model/ModelTypes.h"

#include <chrono>

namespace OrvennaDatabase {

class SqlControlGroupChannelRepository;

// The stored values of one control-group channel. Row of table Channel.
class SqlControlGroupChannelData : public SqlChannelData<OrvennaCore::IControlGroupChannelData>
{
public:
    SqlControlGroupChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                               OrvennaCore::ChannelType channelType);

    bool mute() const override { return value(m_mute); }
    void setMute(bool mute) override { setValue(m_mute, mute); }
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
    std::chrono::milliseconds faderCrossfade() const override
    {
        return std::chrono::milliseconds(static_cast<qint64>(value(m_faderCrossfade)));
    }
    void setFaderCrossfade(std::chrono::milliseconds faderCrossfade) override
    {
        setValue(m_faderCrossfade, static_cast<quint64>(faderCrossfade.count()));
    }

private:
    friend class SqlControlGroupChannelRepository;

    Orvenna::Database::MappedSqlValue<quint64> m_faderCrossfade;
    Orvenna::Database::MappedSqlProperty<bool> m_mute;
    Orvenna::Database::MappedSqlProperty<std::string> m_controlGroupMemberIds;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::ControlGroupControlMode> m_controlGroupControlMode;
};

} // namespace OrvennaDatabase
