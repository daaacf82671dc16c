#include "database/tables/SqlChannelLoadScopeData.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

SqlChannelLoadScopeData::SqlChannelLoadScopeData(std::uint64_t id, int scopeType, int channelType,
                                                 quint16 channelNumber)
    : m_id(id), m_scopeType(scopeType), m_channelType(channelType), m_channelNumber(channelNumber)
{}

#define ORVENNA_DEFINE_FLAG_SETTER(getter, Setter)                                                           \
    void SqlChannelLoadScopeData::set##Setter(bool load)                                                     \
    {                                                                                                        \
        if (Orvenna::Database::storeChanged(m_##getter, load))                                               \
            emit dataChanged();                                                                              \
    }
ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_DEFINE_FLAG_SETTER)
#undef ORVENNA_DEFINE_FLAG_SETTER

} // namespace OrvennaDatabase
