#include "recall/session/ChannelLoadScope.h"

#include "model/records/IChannelLoadScopeData.h"

#include <array>

namespace OrvennaCore {

namespace {

// The flags' indices, in the order of the list.
enum FlagIndex
{
#define ORVENNA_FLAG_INDEX(getter, Setter) getter##Index,
    ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_FLAG_INDEX)
#undef ORVENNA_FLAG_INDEX
        FlagCount
};

constexpr unsigned kinds(std::initializer_list<int> excluded)
{
    unsigned mask = 0;
    for (int kind : excluded)
        mask |= 1u << kind;
    return mask;
}

// The channel kinds a flag does not apply to.
constexpr unsigned excludedKinds(FlagIndex index)
{
    switch (index) {
    case loadChannelStereoDataIndex:
        return kinds({2, 4});
    case loadChannelInputRouteDataIndex:
        return kinds({1, 2, 3, 4});
    case loadChannelNameDataIndex:
    case loadChannelMuteDataIndex:
    case loadChannelGainDataIndex:
        return 0;
    case loadBusModeDataIndex:
        return kinds({0, 2, 3, 4});
    case loadControlGroupMemberDataIndex:
        return kinds({0, 1, 3, 4, 5, 6});
    case loadBusGroupSendDataIndex:
        return kinds({2, 4, 5});
    case loadBusAuxSendDataIndex:
    case loadPanDataIndex:
        return kinds({1, 2, 4, 5, 6});
    default: // output route, trim, delay, balance and width, valvix, inserts, filter, equaliser, dynamics
        return kinds({2});
    }
}

} // namespace

struct ChannelLoadScope::Flag
{
    bool (IChannelLoadScopeData::*get)() const;
    void (IChannelLoadScopeData::*set)(bool);
    void (IChannelLoadScope::*changed)(bool);
    unsigned excludedKinds;
};

const ChannelLoadScope::Flag &ChannelLoadScope::flag(int index)
{
    using D = IChannelLoadScopeData;
    using S = IChannelLoadScope;
    static const std::array<Flag, FlagCount> flags{{
#define ORVENNA_FLAG_ENTRY(getter, Setter)                                                                   \
    {&D::getter, &D::set##Setter, &S::getter##Changed, excludedKinds(getter##Index)},
        ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_FLAG_ENTRY)
#undef ORVENNA_FLAG_ENTRY
    }};
    return flags[static_cast<std::size_t>(index)];
}

ChannelLoadScope::ChannelLoadScope(int kind, QObject *parent) : IChannelLoadScope(parent), m_kind(kind) {}

int ChannelLoadScope::kind() const
{
    return m_kind;
}

bool ChannelLoadScope::value(int index) const
{
    const auto data = m_data.lock();
    return data ? ((*data).*flag(index).get)() : true;
}

void ChannelLoadScope::store(int index, bool load)
{
    const Flag &entry = flag(index);
    if (m_kind == OtherChannelKind || (m_kind >= 0 && m_kind < 32 && (entry.excludedKinds & (1u << m_kind))))
        return;
    const auto data = m_data.lock();
    if (!data || ((*data).*entry.get)() == load)
        return;
    ((*data).*entry.set)(load);
    emit(this->*entry.changed)(load);
}

void ChannelLoadScope::setData(std::weak_ptr<IChannelLoadScopeData> data)
{
    m_data = std::move(data);
    for (int index = 0; index < FlagCount; ++index) {
        // Keyed dynamics is announced before multiband dynamics.
        int announced = index;
        if (index == loadMultibandDynamicsDataIndex)
            announced = loadKeyedDynamicsDataIndex;
        else if (index == loadKeyedDynamicsDataIndex)
            announced = loadMultibandDynamicsDataIndex;
        emit(this->*flag(announced).changed)(value(announced));
    }
}

#define ORVENNA_DEFINE_FLAG(getter, Setter)                                                                  \
    bool ChannelLoadScope::getter() const                                                                    \
    {                                                                                                        \
        return value(getter##Index);                                                                         \
    }                                                                                                        \
    void ChannelLoadScope::set##Setter(bool load)                                                            \
    {                                                                                                        \
        store(getter##Index, load);                                                                          \
    }
ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(ORVENNA_DEFINE_FLAG)
#undef ORVENNA_DEFINE_FLAG

} // namespace OrvennaCore
