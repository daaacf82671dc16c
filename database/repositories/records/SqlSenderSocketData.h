/*
 * Keeps the input settings of one sender socket in memory. The socket id is fixed at construction
 * and, unlike the channel numbers of the channel records, is part of the implemented interface.
 * The settings are separate properties, read through the inherited value() and written through
 * setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/ISenderSocketData.h"

namespace OrvennaDatabase {

class SqlSenderSocketRepository;

// The stored input settings of one sender socket. Row of table SenderSocket.
class SqlSenderSocketData : public Orvenna::Database::SqlDataItem<OrvennaCore::ISenderSocketData>
{
public:
    SqlSenderSocketData(quint64 id, quint64 snapshotId, quint64 socketId);

    // Read directly, since the const member is not a registered property.
    quint64 socketId() const override { return m_socketId; }

    float trim() const override { return value(m_trim); }
    void setTrim(float trim) override { setValue(m_trim, trim); }
    bool phantomPower() const override { return value(m_phantomPower); }
    // Stores the flag alone. Nothing here links it to the pad, gain or mic switch, so a caller
    // that needs them to agree must set them too.
    void setPhantomPower(bool phantomPower) override { setValue(m_phantomPower, phantomPower); }
    float gain() const override { return value(m_gain); }
    // Gain and trim are two properties; setting one leaves the other as it was.
    void setGain(float gain) override { setValue(m_gain, gain); }
    bool sampleRateConvert() const override { return value(m_sampleRateConvert); }
    void setSampleRateConvert(bool sampleRateConvert) override
    {
        setValue(m_sampleRateConvert, sampleRateConvert);
    }
    int frequency() const override { return value(m_frequency); }
    // A whole number, stored without a range check.
    void setFrequency(int frequency) override { setValue(m_frequency, frequency); }
    bool padEnabled() const override { return value(m_padEnabled); }
    void setPadEnabled(bool padEnabled) override { setValue(m_padEnabled, padEnabled); }
    bool socketSwitchedToMic() const override { return value(m_socketSwitchedToMic); }
    void setSocketSwitchedToMic(bool socketSwitchedToMic) override
    {
        setValue(m_socketSwitchedToMic, socketSwitchedToMic);
    }

private:
    friend class SqlSenderSocketRepository;

    // Const, so a record cannot be moved to another socket.
    const quint64 m_socketId;
    Orvenna::Database::MappedSqlProperty<float> m_trim;
    Orvenna::Database::MappedSqlProperty<bool> m_phantomPower;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
    Orvenna::Database::MappedSqlProperty<bool> m_sampleRateConvert;
    Orvenna::Database::MappedSqlProperty<int> m_frequency;
    Orvenna::Database::MappedSqlProperty<bool> m_padEnabled;
    Orvenna::Database::MappedSqlProperty<bool> m_socketSwitchedToMic;
};

} // namespace OrvennaDatabase
