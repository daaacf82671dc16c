#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {

class IChannelLoadScopeData;

// Recall scope of one channel or channel kind: which property groups a recall loads.
// Without a record every getter answers true and every setter does nothing.
class IChannelLoadScope : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The channel type 0 .. 4, a channel-kind scope 0, 2, 4, 5 or 6, or 80 for any other channel.
    virtual int kind() const = 0;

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

    // Binds the stored record and announces every flag.
    virtual void setData(std::weak_ptr<IChannelLoadScopeData> data) = 0;

signals:
    void loadChannelStereoDataChanged(bool load);
    void loadChannelInputRouteDataChanged(bool load);
    void loadChannelNameDataChanged(bool load);
    void loadChannelMuteDataChanged(bool load);
    void loadChannelGainDataChanged(bool load);
    void loadChannelOutputRouteDataChanged(bool load);
    void loadBusModeDataChanged(bool load);
    void loadControlGroupMemberDataChanged(bool load);
    void loadInputTrimDataChanged(bool load);
    void loadInputDelayDataChanged(bool load);
    void loadInputBalanceAndWitdthDataChanged(bool load);
    void loadValvixDataChanged(bool load);
    void loadPreInsertDataChanged(bool load);
    void loadPostInsertDataChanged(bool load);
    void loadBusGroupSendDataChanged(bool load);
    void loadBusAuxSendDataChanged(bool load);
    void loadPanDataChanged(bool load);
    void loadFilterDataChanged(bool load);
    void loadEqualiserDataChanged(bool load);
    void loadMultibandDynamicsDataChanged(bool load);
    void loadKeyedDynamicsDataChanged(bool load);
};

} // namespace OrvennaCore
