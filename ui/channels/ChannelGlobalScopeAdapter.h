/*
 * Declares a load scope without flags of its own, which answers from the scopes it was given. The
 * bodies of the flag accessors are generated from a shared macro list, so the declarations here
 * must agree with that list in name and type.
 */
#pragma once

#include "model/IChannelLoadScope.h"

#include <QList>

namespace UserInterface {

// One channel scope standing for several: a flag reads true only when every scope has it, a write goes
// to all of them in order, and a change of any of them is announced. It binds no record of its own.
class ChannelGlobalScopeAdapter : public OrvennaCore::IChannelLoadScope
{
    Q_OBJECT
public:
    // The constructor connects to each scope in the list, so the pointers must be valid already.
    // The scopes are not reparented.
    ChannelGlobalScopeAdapter(QList<OrvennaCore::IChannelLoadScope *> scopes, QObject *parent);

    // Gives 80 whatever kinds the scopes have, so it tells a caller nothing about them.
    int kind() const override;

    // False can mean that some scopes lack the flag or that all do: true and false read the same
    // as false and false. This holds for every getter below.
    bool loadChannelStereoData() const override;
    // Writes the same value to each scope without comparing first, so scopes that differed lose
    // their differences. The other setters work the same way.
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

    // Ignores the record and does not pass it on to the scopes.
    void setData(std::weak_ptr<OrvennaCore::IChannelLoadScopeData> data) override;

private:
    // Borrowed pointers that every getter and setter follows, so the scopes must outlive any use
    // of the adapter. The list order is the order of writes.
    const QList<OrvennaCore::IChannelLoadScope *> m_scopes;
};

} // namespace UserInterface
