/*
 * Presents the load flags of a channel scope record as getters, setters and change signals for one
 * channel kind. A scope starts without a record; setData() attaches one, and from then on the
 * setters write straight into it. No flag value is kept here, so scopes on the same record see
 * each other's writes, but only the scope that made the change emits the signal.
 */
#pragma once

#include "model/IChannelLoadScope.h"

namespace OrvennaCore {

// The 21 load flags of one stored channel scope record. Setters refuse the kinds a flag does
// not apply to, and every flag of a scope of kind 80.
class ChannelLoadScope : public IChannelLoadScope
{
    Q_OBJECT
public:
    // Kind of a scope for a channel whose type is none of 0 .. 4.
    static constexpr int OtherChannelKind = 80;

    // The kind cannot change later; another kind needs a new scope.
    explicit ChannelLoadScope(int kind, QObject *parent = nullptr);

    int kind() const override;

    bool loadChannelStereoData() const override;
    // A refused write gives no sign: the setter returns nothing and no signal follows, so a caller
    // that must know reads the flag back.
    void setLoadChannelStereoData(bool load) override;
    bool loadChannelInputRouteData() const override;
    void setLoadChannelInputRouteData(bool load) override;
    bool loadChannelNameData() const override;
    void setLoadChannelNameData(bool load) override;
    bool loadChannelMuteData() const override;
    void setLoadChannelMuteData(bool load) override;
    bool loadChannelGainData() const override;
    void setLoadChannelGainData(bool load) override;
    bool loadChannelOutputRouteData() const override;
    void setLoadChannelOutputRouteData(bool load) override;
    bool loadBusModeData() const override;
    void setLoadBusModeData(bool load) override;
    bool loadControlGroupMemberData() const override;
    void setLoadControlGroupMemberData(bool load) override;
    bool loadInputTrimData() const override;
    void setLoadInputTrimData(bool load) override;
    bool loadInputDelayData() const override;
    void setLoadInputDelayData(bool load) override;
    bool loadInputBalanceAndWitdthData() const override;
    void setLoadInputBalanceAndWitdthData(bool load) override;
    bool loadValvixData() const override;
    void setLoadValvixData(bool load) override;
    bool loadPreInsertData() const override;
    void setLoadPreInsertData(bool load) override;
    bool loadPostInsertData() const override;
    void setLoadPostInsertData(bool load) override;
    bool loadBusGroupSendData() const override;
    void setLoadBusGroupSendData(bool load) override;
    bool loadBusAuxSendData() const override;
    void setLoadBusAuxSendData(bool load) override;
    bool loadPanData() const override;
    void setLoadPanData(bool load) override;
    bool loadFilterData() const override;
    void setLoadFilterData(bool load) override;
    bool loadEqualiserData() const override;
    void setLoadEqualiserData(bool load) override;
    bool loadMultibandDynamicsData() const override;
    void setLoadMultibandDynamicsData(bool load) override;
    bool loadKeyedDynamicsData() const override;
    void setLoadKeyedDynamicsData(bool load) override;

    // May be called again to switch records, and emits all the change signals each time.
    void setData(std::weak_ptr<IChannelLoadScopeData> data) override;

private:
    // Defined in the source file, which keeps the table's layout out of this header.
    struct Flag;
    static const Flag &flag(int index);

    bool value(int index) const;
    void store(int index, bool load);

    const int m_kind;
    // Does not keep the record alive. When its owner drops it, the getters turn to true without
    // any signal being emitted.
    std::weak_ptr<IChannelLoadScopeData> m_data;
};

} // namespace OrvennaCore
