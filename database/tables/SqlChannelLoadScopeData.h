#pragma once

#include "model/ChannelLoadScopeFlags.h"
#include "model/records/IChannelLoadScopeData.h"

#include <QObject>

#include <cstdint>

namespace OrvennaDatabase {

// One row of table ChannelLoadScope; every flag starts set, so everything is recalled.
class SqlChannelLoadScopeData : public QObject, public OrvennaCore::IChannelLoadScopeData
{
    Q_OBJECT
public:
    SqlChannelLoadScopeData(std::uint64_t id, int scopeType, int channelType, quint16 channelNumber);

    std::uint64_t id() const { return m_id; }
    int scopeType() const override { return m_scopeType; }
    int channelType() const override { return m_channelType; }
    quint16 channelNumber() const override { return m_channelNumber; }

#define ORVENNA_DECLARE_FLAG(getter, Setter)                                                                 \
    bool getter() const override                                                                             \
    {                                                                                                        \
        return m_##getter;                                                                                   \
    }                                                                                                        \
    void set##Setter(bool load) override;
    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_DECLARE_FLAG)
#undef ORVENNA_DECLARE_FLAG

signals:
    void dataChanged();

private:
    const std::uint64_t m_id;
    const int m_scopeType;
    const int m_channelType;
    const quint16 m_channelNumber;
#define ORVENNA_FLAG_FIELD(getter, Setter) bool m_##getter = true;
    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_FLAG_FIELD)
#undef ORVENNA_FLAG_FIELD
};

} // namespace OrvennaDatabase
