/*
 * Describes the record that IChannelLoadScope reads its flags from, with one getter and setter
 * pair for each property group. That class takes the record as a weak pointer, so something else
 * must own it, and once no record is there its getters answer true.
 */
#pragma once

#include <QtGlobal>

namespace OrvennaCore {

// Stored record of one channel's load scope (scope type 0) or of a whole channel kind (scope type 1).
// A set flag lets a recall load that property group. Setters store the value and announce a change.
class IChannelLoadScopeData
{
public:
    virtual ~IChannelLoadScopeData() = default;

    // Type, kind and number have no setters here, so users of this interface can change the flags
    // but not which channel the record is for.
    virtual int scopeType() const = 0;
    virtual int channelType() const = 0;
    virtual quint16 channelNumber() const = 0;

    // The flags are separate: with the name flag set and the mute flag clear, a recall may load
    // the name but not the mute. Everything is pure virtual, so a new group must be added to each
    // implementing class as well.
    virtual bool loadChannelStereoData() const = 0;
    virtual void setLoadChannelStereoData(bool load) = 0;
    virtual bool loadChannelInputRouteData() const = 0;
    virtual void setLoadChannelInputRouteData(bool load) = 0;
    virtual bool loadChannelNameData() const = 0;
    virtual void setLoadChannelNameData(bool load) = 0;
    virtual bool loadChannelMuteData() const = 0;
    virtual void setLoadChannelMuteData(bool load) = 0;
    virtual bool loadChannelGainData() const = 0;
    virtual void setLoadChannelGainData(bool load) = 0;
    virtual bool loadChannelOutputRouteData() const = 0;
    virtual void setLoadChannelOutputRouteData(bool load) = 0;
    virtual bool loadBusModeData() const = 0;
    virtual void setLoadBusModeData(bool load) = 0;
    virtual bool loadControlGroupMemberData() const = 0;
    virtual void setLoadControlGroupMemberData(bool load) = 0;
    virtual bool loadInputTrimData() const = 0;
    virtual void setLoadInputTrimData(bool load) = 0;
    virtual bool loadInputDelayData() const = 0;
    virtual void setLoadInputDelayData(bool load) = 0;
    virtual bool loadInputBalanceAndWitdthData() const = 0;
    virtual void setLoadInputBalanceAndWitdthData(bool load) = 0;
    virtual bool loadValvixData() const = 0;
    virtual void setLoadValvixData(bool load) = 0;
    // Pre and post insert have a flag each, as they are separate blocks of a channel.
    virtual bool loadPreInsertData() const = 0;
    virtual void setLoadPreInsertData(bool load) = 0;
    virtual bool loadPostInsertData() const = 0;
    virtual void setLoadPostInsertData(bool load) = 0;
    virtual bool loadBusGroupSendData() const = 0;
    virtual void setLoadBusGroupSendData(bool load) = 0;
    virtual bool loadBusAuxSendData() const = 0;
    virtual void setLoadBusAuxSendData(bool load) = 0;
    virtual bool loadPanData() const = 0;
    virtual void setLoadPanData(bool load) = 0;
    virtual bool loadFilterData() const = 0;
    virtual void setLoadFilterData(bool load) = 0;
    virtual bool loadEqualiserData() const = 0;
    virtual void setLoadEqualiserData(bool load) = 0;
    virtual bool loadMultibandDynamicsData() const = 0;
    virtual void setLoadMultibandDynamicsData(bool load) = 0;
    virtual bool loadKeyedDynamicsData() const = 0;
    virtual void setLoadKeyedDynamicsData(bool load) = 0;
};

} // namespace OrvennaCore
