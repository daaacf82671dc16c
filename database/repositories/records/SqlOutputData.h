/*
 * Keeps the trim and send position of one channel's output block. The channel number and type are
 * set at construction and read directly, while the two settings go through the inherited value()
 * and setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/IOutputData.h"

namespace OrvennaDatabase {

class SqlOutputRepository;

// The stored values of one channel output block. Row of table Output.
class SqlOutputData : public Orvenna::Database::SqlDataItem<OrvennaCore::IOutputData>
{
public:
    SqlOutputData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                  OrvennaCore::ChannelType channelType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    float trim() const override { return value(m_trim); }
    // Stores the trim as given, without a limit; callers must bring it into range first.
    void setTrim(float trim) override { setValue(m_trim, trim); }
    OrvennaCore::ChannelBusSendPosition position() const override { return value(m_position); }
    void setPosition(OrvennaCore::ChannelBusSendPosition position) override
    {
        setValue(m_position, position);
    }

private:
    friend class SqlOutputRepository;

    // Const, so a record stays bound to its channel.
    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<float> m_trim;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::ChannelBusSendPosition> m_position;
};

} // namespace OrvennaDatabase
