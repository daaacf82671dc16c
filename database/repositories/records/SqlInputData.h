/*
 * Keeps the input stage settings of one channel in memory, split into a fixed identity and
 * changeable properties. The identity is set once by the constructor and read straight from const
 * members. The settings pass through the inherited value() and setValue(), and the constructor
 * must have registered each of them with addProperty().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/records/IInputData.h"

namespace OrvennaDatabase {

class SqlInputRepository;

// The stored values of one channel input stage. Row of table Input.
class SqlInputData : public Orvenna::Database::SqlDataItem<OrvennaCore::IInputData>
{
public:
    SqlInputData(quint64 id, quint64 snapshotId, quint16 channelNumber, OrvennaCore::ChannelType channelType);

    // Not an override: the channel number is known to this class but is not declared through
    // IInputData here.
    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    bool gainTrackingEnabled() const override { return value(m_gainTrackingEnabled); }
    void setGainTrackingEnabled(bool gainTrackingEnabled) override
    {
        setValue(m_gainTrackingEnabled, gainTrackingEnabled);
    }
    float trim() const override { return value(m_trim); }
    // Stores the number unchanged; this class applies no range limit to trim, delay, balance or
    // width.
    void setTrim(float trim) override { setValue(m_trim, trim); }
    float delay() const override { return value(m_delay); }
    void setDelay(float delay) override { setValue(m_delay, delay); }
    bool delayEnabled() const override { return value(m_delayEnabled); }
    // Independent of the delay itself: after setDelay(5.0f) and setDelayEnabled(false), delay()
    // still gives 5.0f.
    void setDelayEnabled(bool delayEnabled) override { setValue(m_delayEnabled, delayEnabled); }
    float balance() const override { return value(m_balance); }
    void setBalance(float balance) override { setValue(m_balance, balance); }
    float width() const override { return value(m_width); }
    void setWidth(float width) override { setValue(m_width, width); }
    OrvennaCore::InputPolarity polarity() const override { return value(m_polarity); }
    void setPolarity(OrvennaCore::InputPolarity polarity) override { setValue(m_polarity, polarity); }

private:
    friend class SqlInputRepository;

    // Being const, the identity cannot be reassigned, which also removes the default copy
    // assignment. Another channel needs a new object.
    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<bool> m_gainTrackingEnabled;
    Orvenna::Database::MappedSqlProperty<float> m_trim;
    Orvenna::Database::MappedSqlProperty<float> m_delay;
    Orvenna::Database::MappedSqlProperty<bool> m_delayEnabled;
    Orvenna::Database::MappedSqlProperty<float> m_balance;
    Orvenna::Database::MappedSqlProperty<float> m_width;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::InputPolarity> m_polarity;
};

} // namespace OrvennaDatabase
