/*
 * Keeps the switch, bias and drive of one channel's saturation block. The channel number and type
 * are fixed at construction and read directly, while the settings go through the inherited value()
 * and setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/records/IValvixData.h"

namespace OrvennaDatabase {

class SqlValvixRepository;

// The stored values of one tube-saturation block. Row of table Valvix.
class SqlValvixData : public Orvenna::Database::SqlDataItem<OrvennaCore::IValvixData>
{
public:
    SqlValvixData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                  OrvennaCore::ChannelType channelType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    bool enabled() const override { return value(m_enabled); }
    // Bias and drive keep their values while the block is disabled.
    void setEnabled(bool enabled) override { setValue(m_enabled, enabled); }
    int bias() const override { return value(m_bias); }
    // Bias is an int while drive is a float, so a fractional bias would be truncated on the way
    // in.
    void setBias(int bias) override { setValue(m_bias, bias); }
    float drive() const override { return value(m_drive); }
    void setDrive(float drive) override { setValue(m_drive, drive); }

private:
    friend class SqlValvixRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<bool> m_enabled;
    Orvenna::Database::MappedSqlProperty<int> m_bias;
    Orvenna::Database::MappedSqlProperty<float> m_drive;
};

} // namespace OrvennaDatabase
