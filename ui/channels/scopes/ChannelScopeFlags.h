#pragma once

// The 21 recall flags of a channel scope, in the order QML shows their safes:
// X(safe property, its setter, core getter, core setter, core change signal).
#define PELMORA_CHANNEL_SCOPE_FLAGS(X)                                                                       \
    X(inputRouteSafeEnabled, setInputRouteSafeEnabled, loadChannelInputRouteData,                            \
      setLoadChannelInputRouteData, loadChannelInputRouteDataChanged)                                        \
    X(busModeSafeEnabled, setBusModeSafeEnabled, loadBusModeData, setLoadBusModeData,                        \
      loadBusModeDataChanged)                                                                                \
    X(controlGroupMembersSafeEnabled, setControlGroupMembersSafeEnabled, loadControlGroupMemberData,         \
      setLoadControlGroupMemberData, loadControlGroupMemberDataChanged)                                      \
    X(channelStereoSafeEnabled, setChannelStereoSafeEnabled, loadChannelStereoData,                          \
      setLoadChannelStereoData, loadChannelStereoDataChanged)                                                \
    X(channelNameSafeEnabled, setChannelNameSafeEnabled, loadChannelNameData, setLoadChannelNameData,        \
      loadChannelNameDataChanged)                                                                            \
    X(filtersSafeEnabled, setFiltersSafeEnabled, loadFilterData, setLoadFilterData, loadFilterDataChanged)   \
    X(trimSafeEnabled, setTrimSafeEnabled, loadInputTrimData, setLoadInputTrimData,                          \
      loadInputTrimDataChanged)                                                                              \
    X(delaySafeEnabled, setDelaySafeEnabled, loadInputDelayData, setLoadInputDelayData,                      \
      loadInputDelayDataChanged)                                                                             \
    X(balanceAndWidthSafeEnabled, setBalanceAndWidthSafeEnabled, loadInputBalanceAndWitdthData,              \
      setLoadInputBalanceAndWitdthData, loadInputBalanceAndWitdthDataChanged)                                \
    X(valvixSafeEnabled, setValvixSafeEnabled, loadValvixData, setLoadValvixData, loadValvixDataChanged)     \
    X(preInsertSafeEnabled, setPreInsertSafeEnabled, loadPreInsertData, setLoadPreInsertData,                \
      loadPreInsertDataChanged)                                                                              \
    X(equaliserSafeEnabled, setEqualiserSafeEnabled, loadEqualiserData, setLoadEqualiserData,                \
      loadEqualiserDataChanged)                                                                              \
    X(multiDynamicsSafeEnabled, setMultiDynamicsSafeEnabled, loadMultibandDynamicsData,                      \
      setLoadMultibandDynamicsData, loadMultibandDynamicsDataChanged)                                        \
    X(keyedDynamicsSafeEnabled, setKeyedDynamicsSafeEnabled, loadKeyedDynamicsData,                          \
      setLoadKeyedDynamicsData, loadKeyedDynamicsDataChanged)                                                \
    X(postInsertSafeEnabled, setPostInsertSafeEnabled, loadPostInsertData, setLoadPostInsertData,            \
      loadPostInsertDataChanged)                                                                             \
    X(auxSendsSafeEnabled, setAuxSendsSafeEnabled, loadBusAuxSendData, setLoadBusAuxSendData,                \
      loadBusAuxSendDataChanged)                                                                             \
    X(groupAssignsSafeEnabled, setGroupAssignsSafeEnabled, loadBusGroupSendData, setLoadBusGroupSendData,    \
      loadBusGroupSendDataChanged)                                                                           \
    X(directOutsSafeEnabled, setDirectOutsSafeEnabled, loadChannelOutputRouteData,                           \
      setLoadChannelOutputRouteData, loadChannelOutputRouteDataChanged)                                      \
    X(muteSafeEnabled, setMuteSafeEnabled, loadChannelMuteData, setLoadChannelMuteData,                      \
      loadChannelMuteDataChanged)                                                                            \
    X(faderSafeEnabled, setFaderSafeEnabled, loadChannelGainData, setLoadChannelGainData,                    \
      loadChannelGainDataChanged)                                                                            \
    X(panSafeEnabled, setPanSafeEnabled, loadPanData, setLoadPanData, loadPanDataChanged)
