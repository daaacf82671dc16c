/*
 * Gives access to 21 load flags through one table, so that each getter and setter is just an index
 * handed to value() or store(). A table row holds the record's getter and setter, the signal to
 * emit and the channel kinds that may not write the flag. The record is held weakly: without it
 * reads answer true and writes are dropped. setData() swaps the record and announces the whole set
 * again.
 */
#include "recall/ChannelLoadScope.h"

#include "model/IChannelLoadScopeData.h"

#include <array>

namespace OrvennaCore {

namespace {

// Packs channel kinds into a bit mask, one bit per kind: {2, 4} gives 4 + 16 = 20. A kind must lie
// in 0 to 31 to fit the shift.
constexpr unsigned kinds(std::initializer_list<int> excluded)
{
    unsigned mask = 0;
    for (int kind : excluded)
        mask |= 1u << kind;
    return mask;
}

} // namespace

// One row of the table. Member pointers let the same two functions serve all flags, whichever
// record or scope they are applied to.
struct ChannelLoadScope::Flag
{
    bool (IChannelLoadScopeData::*get)() const;
    void (IChannelLoadScopeData::*set)(bool);
    void (IChannelLoadScope::*changed)(bool);
    // A set bit means that store() refuses the flag for that kind; reading is not affected. Zero
    // excludes none.
    unsigned excludedKinds;
};

const ChannelLoadScope::Flag &ChannelLoadScope::flag(int index)
{
    using D = IChannelLoadScopeData;
    using S = IChannelLoadScope;
    // A row's position is its index in the accessors and in setData(), so a row inserted or moved
    // here means renumbering both. Kind 2 is excluded everywhere except for name, mute, gain and
    // control group members, that is rows 2, 3, 4 and 7.
    static const std::array<Flag, 21> flags{{
        {&D::loadChannelStereoData, &D::setLoadChannelStereoData, &S::loadChannelStereoDataChanged,
         kinds({2, 4})},
        {&D::loadChannelInputRouteData, &D::setLoadChannelInputRouteData,
         &S::loadChannelInputRouteDataChanged, kinds({1, 2, 3, 4})},
        {&D::loadChannelNameData, &D::setLoadChannelNameData, &S::loadChannelNameDataChanged, 0},
        {&D::loadChannelMuteData, &D::setLoadChannelMuteData, &S::loadChannelMuteDataChanged, 0},
        {&D::loadChannelGainData, &D::setLoadChannelGainData, &S::loadChannelGainDataChanged, 0},
        {&D::loadChannelOutputRouteData, &D::setLoadChannelOutputRouteData,
         &S::loadChannelOutputRouteDataChanged, kinds({2})},
        {&D::loadBusModeData, &D::setLoadBusModeData, &S::loadBusModeDataChanged, kinds({0, 2, 3, 4})},
        {&D::loadControlGroupMemberData, &D::setLoadControlGroupMemberData,
         &S::loadControlGroupMemberDataChanged, kinds({0, 1, 3, 4, 5, 6})},
        {&D::loadInputTrimData, &D::setLoadInputTrimData, &S::loadInputTrimDataChanged, kinds({2})},
        {&D::loadInputDelayData, &D::setLoadInputDelayData, &S::loadInputDelayDataChanged, kinds({2})},
        {&D::loadInputBalanceAndWitdthData, &D::setLoadInputBalanceAndWitdthData,
         &S::loadInputBalanceAndWitdthDataChanged, kinds({2})},
        {&D::loadValvixData, &D::setLoadValvixData, &S::loadValvixDataChanged, kinds({2})},
        {&D::loadPreInsertData, &D::setLoadPreInsertData, &S::loadPreInsertDataChanged, kinds({2})},
        {&D::loadPostInsertData, &D::setLoadPostInsertData, &S::loadPostInsertDataChanged, kinds({2})},
        {&D::loadBusGroupSendData, &D::setLoadBusGroupSendData, &S::loadBusGroupSendDataChanged,
         kinds({2, 4, 5})},
        {&D::loadBusAuxSendData, &D::setLoadBusAuxSendData, &S::loadBusAuxSendDataChanged,
         kinds({1, 2, 4, 5, 6})},
        {&D::loadPanData, &D::setLoadPanData, &S::loadPanDataChanged, kinds({1, 2, 4, 5, 6})},
        {&D::loadFilterData, &D::setLoadFilterData, &S::loadFilterDataChanged, kinds({2})},
        {&D::loadEqualiserData, &D::setLoadEqualiserData, &S::loadEqualiserDataChanged, kinds({2})},
        {&D::loadMultibandDynamicsData, &D::setLoadMultibandDynamicsData,
         &S::loadMultibandDynamicsDataChanged, kinds({2})},
        {&D::loadKeyedDynamicsData, &D::setLoadKeyedDynamicsData, &S::loadKeyedDynamicsDataChanged,
         kinds({2})},
    }};
    // The index is not checked; callers must stay within 0 to 20.
    return flags[static_cast<std::size_t>(index)];
}

ChannelLoadScope::ChannelLoadScope(int kind, QObject *parent) : IChannelLoadScope(parent), m_kind(kind) {}

int ChannelLoadScope::kind() const
{
    return m_kind;
}

// With no record attached, or once it has been destroyed, a flag counts as set, so by default
// everything is loaded.
bool ChannelLoadScope::value(int index) const
{
    const auto data = m_data.lock();
    return data ? ((*data).*flag(index).get)() : true;
}

void ChannelLoadScope::store(int index, bool load)
{
    const Flag &entry = flag(index);
    // The range test must come before the shift, because shifting by 32 or more is undefined, and
    // it is why kind 80 is compared separately. For flag 0 with mask 20, kind 2 gives 20 & 4, not
    // zero, and is refused; kind 1 gives 20 & 2 = 0 and goes on.
    if (m_kind == OtherChannelKind || (m_kind >= 0 && m_kind < 32 && (entry.excludedKinds & (1u << m_kind))))
        return;
    const auto data = m_data.lock();
    // An unchanged value ends here without a signal, which also stops two-way bound controls from
    // triggering each other endlessly.
    if (!data || ((*data).*entry.get)() == load)
        return;
    ((*data).*entry.set)(load);
    // Emitted after the record is written, so a slot that calls the getter already sees the new
    // value.
    emit(this->*entry.changed)(load);
}

void ChannelLoadScope::setData(std::weak_ptr<IChannelLoadScopeData> data)
{
    // Must come before the signals, since value() reads from the new record.
    m_data = std::move(data);
    // The last two are announced keyed dynamics first.
    static const std::array<int, 21> order{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                           11, 12, 13, 14, 15, 16, 17, 18, 20, 19};
    // Each flag is announced whether or not it differs from the previous record, and also for
    // kinds that cannot write it. An empty pointer announces true for all of them.
    for (int index : order)
        emit(this->*flag(index).changed)(value(index));
}

// clang-format off
bool ChannelLoadScope::loadChannelStereoData() const { return value(0); }
// The numbers from here on are table rows; the getter and setter of a pair must use the same one.
void ChannelLoadScope::setLoadChannelStereoData(bool load) { store(0, load); }
bool ChannelLoadScope::loadChannelInputRouteData() const { return value(1); }
void ChannelLoadScope::setLoadChannelInputRouteData(bool load) { store(1, load); }
bool ChannelLoadScope::loadChannelNameData() const { return value(2); }
void ChannelLoadScope::setLoadChannelNameData(bool load) { store(2, load); }
bool ChannelLoadScope::loadChannelMuteData() const { return value(3); }
void ChannelLoadScope::setLoadChannelMuteData(bool load) { store(3, load); }
bool ChannelLoadScope::loadChannelGainData() const { return value(4); }
void ChannelLoadScope::setLoadChannelGainData(bool load) { store(4, load); }
bool ChannelLoadScope::loadChannelOutputRouteData() const { return value(5); }
void ChannelLoadScope::setLoadChannelOutputRouteData(bool load) { store(5, load); }
bool ChannelLoadScope::loadBusModeData() const { return value(6); }
// Of the kinds 0 to 6, only 1, 5 and 6 get past the check in store().
void ChannelLoadScope::setLoadBusModeData(bool load) { store(6, load); }
bool ChannelLoadScope::loadControlGroupMemberData() const { return value(7); }
// The counterpart of most other rows: among kinds 0 to 6 only kind 2 may write it.
void ChannelLoadScope::setLoadControlGroupMemberData(bool load) { store(7, load); }
bool ChannelLoadScope::loadInputTrimData() const { return value(8); }
void ChannelLoadScope::setLoadInputTrimData(bool load) { store(8, load); }
bool ChannelLoadScope::loadInputDelayData() const { return value(9); }
void ChannelLoadScope::setLoadInputDelayData(bool load) { store(9, load); }
bool ChannelLoadScope::loadInputBalanceAndWitdthData() const { return value(10); }
void ChannelLoadScope::setLoadInputBalanceAndWitdthData(bool load) { store(10, load); }
bool ChannelLoadScope::loadValvixData() const { return value(11); }
void ChannelLoadScope::setLoadValvixData(bool load) { store(11, load); }
bool ChannelLoadScope::loadPreInsertData() const { return value(12); }
void ChannelLoadScope::setLoadPreInsertData(bool load) { store(12, load); }
bool ChannelLoadScope::loadPostInsertData() const { return value(13); }
void ChannelLoadScope::setLoadPostInsertData(bool load) { store(13, load); }
bool ChannelLoadScope::loadBusGroupSendData() const { return value(14); }
void ChannelLoadScope::setLoadBusGroupSendData(bool load) { store(14, load); }
bool ChannelLoadScope::loadBusAuxSendData() const { return value(15); }
// This flag and the pan flag below share one mask, which leaves kinds 0 and 3 of 0 to 6.
void ChannelLoadScope::setLoadBusAuxSendData(bool load) { store(15, load); }
bool ChannelLoadScope::loadPanData() const { return value(16); }
void ChannelLoadScope::setLoadPanData(bool load) { store(16, load); }
bool ChannelLoadScope::loadFilterData() const { return value(17); }
void ChannelLoadScope::setLoadFilterData(bool load) { store(17, load); }
bool ChannelLoadScope::loadEqualiserData() const { return value(18); }
void ChannelLoadScope::setLoadEqualiserData(bool load) { store(18, load); }
bool ChannelLoadScope::loadMultibandDynamicsData() const { return value(19); }
void ChannelLoadScope::setLoadMultibandDynamicsData(bool load) { store(19, load); }
bool ChannelLoadScope::loadKeyedDynamicsData() const { return value(20); }
void ChannelLoadScope::setLoadKeyedDynamicsData(bool load) { store(20, load); }
// clang-format on

} // namespace OrvennaCore
