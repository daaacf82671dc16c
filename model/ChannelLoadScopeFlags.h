#pragma once

// The 21 load flags of a channel scope, in the column order of table ChannelLoadScope. Each names a
// getter, its setter set<Setter> and its change signal <getter>Changed: X(getter, Setter).
#define ORVENNA_CHANNEL_LOAD_SCOPE_FLAGS(X)                                                                  \
    X(loadChannelStereoData, LoadChannelStereoData)                                                          \
    X(loadChannelInputRouteData, LoadChannelInputRouteData)                                                  \
    X(loadChannelNameData, LoadChannelNameData)                                                              \
    X(loadChannelMuteData, LoadChannelMuteData)                                                              \
    X(loadChannelGainData, LoadChannelGainData)                                                              \
    X(loadChannelOutputRouteData, LoadChannelOutputRouteData)                                                \
    X(loadBusModeData, LoadBusModeData)                                                                      \
    X(loadControlGroupMemberData, LoadControlGroupMemberData)                                                \
    X(loadInputTrimData, LoadInputTrimData)                                                                  \
    X(loadInputDelayData, LoadInputDelayData)                                                                \
    X(loadInputBalanceAndWitdthData, LoadInputBalanceAndWitdthData)                                          \
    X(loadValvixData, LoadValvixData)                                                                        \
    X(loadPreInsertData, LoadPreInsertData)                                                                  \
    X(loadPostInsertData, LoadPostInsertData)                                                                \
    X(loadBusGroupSendData, LoadBusGroupSendData)                                                            \
    X(loadBusAuxSendData, LoadBusAuxSendData)                                                                \
    X(loadPanData, LoadPanData)                                                                              \
    X(loadFilterData, LoadFilterData)                                                                        \
    X(loadEqualiserData, LoadEqualiserData)                                                                  \
    X(loadMultibandDynamicsData, LoadMultibandDynamicsData)                                                  \
    X(loadKeyedDynamicsData, LoadKeyedDynamicsData)

// Declares a flag's getter and setter in an interface.
#define ORVENNA_PURE_LOAD_SCOPE_FLAG(getter, Setter)                                                         \
    virtual bool getter() const = 0;                                                                         \
    virtual void set##Setter(bool load) = 0;

// Declares a flag's getter and setter in an implementation of an interface.
#define ORVENNA_OVERRIDE_LOAD_SCOPE_FLAG(getter, Setter)                                                     \
    bool getter() const override;                                                                            \
    void set##Setter(bool load) override;
