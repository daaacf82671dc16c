/*
 * Keeps a high-pass and a low-pass setting, each with its own switch and frequency, for one filter
 * block. The passband type, channel number and channel type form the fixed identity. The settings
 * go through the inherited value() and setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/blocks/IPassband.h"
#include "model/records/IPassbandData.h"

namespace OrvennaDatabase {

class SqlPassbandRepository;

// The stored values of one filter block. Row of table Passband.
class SqlPassbandData : public Orvenna::Database::SqlDataItem<OrvennaCore::IPassbandData>
{
public:
    SqlPassbandData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                    OrvennaCore::ChannelType channelType, OrvennaCore::PassbandType passbandType);

    // One channel can have several records that differ by this type.
    OrvennaCore::PassbandType passbandType() const { return m_passbandType; }
    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    bool highPassEnabled() const override { return value(m_highPassEnabled); }
    // Switching a filter off keeps its frequency: after setHighPassFrequency(80.0f) and
    // setHighPassEnabled(false), highPassFrequency() still gives 80.0f.
    void setHighPassEnabled(bool highPassEnabled) override { setValue(m_highPassEnabled, highPassEnabled); }
    float highPassFrequency() const override { return value(m_highPassFrequency); }
    void setHighPassFrequency(float highPassFrequency) override
    {
        setValue(m_highPassFrequency, highPassFrequency);
    }
    bool lowPassEnabled() const override { return value(m_lowPassEnabled); }
    void setLowPassEnabled(bool lowPassEnabled) override { setValue(m_lowPassEnabled, lowPassEnabled); }
    float lowPassFrequency() const override { return value(m_lowPassFrequency); }
    // No check is made against the high-pass frequency, so the two can cross if the caller lets
    // them.
    void setLowPassFrequency(float lowPassFrequency) override
    {
        setValue(m_lowPassFrequency, lowPassFrequency);
    }

private:
    friend class SqlPassbandRepository;

    // Members are initialised in declaration order, so keep the constructor's initialiser list in
    // this order when adding one.
    const OrvennaCore::PassbandType m_passbandType;
    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<bool> m_highPassEnabled;
    Orvenna::Database::MappedSqlProperty<float> m_highPassFrequency;
    Orvenna::Database::MappedSqlProperty<bool> m_lowPassEnabled;
    Orvenna::Database::MappedSqlProperty<float> m_lowPassFrequency;
};

} // namespace OrvennaDatabase
