/*
 * Puts 21 recall flags of one core channel load scope in front of QML as writable bool properties.
 * Each property has a getter, a setter taking the safe value and a change signal without
 * arguments, so a binding reads the getter again after the signal. The names match the rows of
 * PELMORA_CHANNEL_SCOPE_FLAGS, which pair them with the core's getter, setter and change signal. A
 * new flag therefore needs a row there and a property, accessor pair and signal here. The core
 * scope is borrowed, and several wrappers over the same scope share its values.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IChannelLoadScope;
}

namespace UserInterface {

// A recall scope shown as safes: a safe part is one the recall leaves alone, so every property reads
// and writes the negation of its core flag. The values stay in the core scope.
class ChannelScope : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool inputRouteSafeEnabled READ inputRouteSafeEnabled WRITE setInputRouteSafeEnabled NOTIFY
                   inputRouteSafeEnabledChanged)
    Q_PROPERTY(bool busModeSafeEnabled READ busModeSafeEnabled WRITE setBusModeSafeEnabled NOTIFY
                   busModeSafeEnabledChanged)
    Q_PROPERTY(bool controlGroupMembersSafeEnabled READ controlGroupMembersSafeEnabled WRITE
                   setControlGroupMembersSafeEnabled NOTIFY controlGroupMembersSafeEnabledChanged)
    Q_PROPERTY(bool channelStereoSafeEnabled READ channelStereoSafeEnabled WRITE setChannelStereoSafeEnabled
                   NOTIFY channelStereoSafeEnabledChanged)
    Q_PROPERTY(bool channelNameSafeEnabled READ channelNameSafeEnabled WRITE setChannelNameSafeEnabled NOTIFY
                   channelNameSafeEnabledChanged)
    Q_PROPERTY(bool filtersSafeEnabled READ filtersSafeEnabled WRITE setFiltersSafeEnabled NOTIFY
                   filtersSafeEnabledChanged)
    Q_PROPERTY(
        bool trimSafeEnabled READ trimSafeEnabled WRITE setTrimSafeEnabled NOTIFY trimSafeEnabledChanged)
    Q_PROPERTY(
        bool delaySafeEnabled READ delaySafeEnabled WRITE setDelaySafeEnabled NOTIFY delaySafeEnabledChanged)
    Q_PROPERTY(bool balanceAndWidthSafeEnabled READ balanceAndWidthSafeEnabled WRITE
                   setBalanceAndWidthSafeEnabled NOTIFY balanceAndWidthSafeEnabledChanged)
    Q_PROPERTY(bool valvixSafeEnabled READ valvixSafeEnabled WRITE setValvixSafeEnabled NOTIFY
                   valvixSafeEnabledChanged)
    Q_PROPERTY(bool preInsertSafeEnabled READ preInsertSafeEnabled WRITE setPreInsertSafeEnabled NOTIFY
                   preInsertSafeEnabledChanged)
    Q_PROPERTY(bool equaliserSafeEnabled READ equaliserSafeEnabled WRITE setEqualiserSafeEnabled NOTIFY
                   equaliserSafeEnabledChanged)
    Q_PROPERTY(bool multiDynamicsSafeEnabled READ multiDynamicsSafeEnabled WRITE setMultiDynamicsSafeEnabled
                   NOTIFY multiDynamicsSafeEnabledChanged)
    Q_PROPERTY(bool keyedDynamicsSafeEnabled READ keyedDynamicsSafeEnabled WRITE setKeyedDynamicsSafeEnabled
                   NOTIFY keyedDynamicsSafeEnabledChanged)
    Q_PROPERTY(bool postInsertSafeEnabled READ postInsertSafeEnabled WRITE setPostInsertSafeEnabled NOTIFY
                   postInsertSafeEnabledChanged)
    Q_PROPERTY(bool auxSendsSafeEnabled READ auxSendsSafeEnabled WRITE setAuxSendsSafeEnabled NOTIFY
                   auxSendsSafeEnabledChanged)
    Q_PROPERTY(bool groupAssignsSafeEnabled READ groupAssignsSafeEnabled WRITE setGroupAssignsSafeEnabled
                   NOTIFY groupAssignsSafeEnabledChanged)
    Q_PROPERTY(bool directOutsSafeEnabled READ directOutsSafeEnabled WRITE setDirectOutsSafeEnabled NOTIFY
                   directOutsSafeEnabledChanged)
    Q_PROPERTY(
        bool muteSafeEnabled READ muteSafeEnabled WRITE setMuteSafeEnabled NOTIFY muteSafeEnabledChanged)
    Q_PROPERTY(
        bool faderSafeEnabled READ faderSafeEnabled WRITE setFaderSafeEnabled NOTIFY faderSafeEnabledChanged)
    Q_PROPERTY(bool panSafeEnabled READ panSafeEnabled WRITE setPanSafeEnabled NOTIFY panSafeEnabledChanged)

public:
    // Keep scope alive for as long as this object is used, since only a raw pointer to it is
    // stored. GlobalScopeFactory passes either the scope of one channel type or the adapter that
    // stands for all five.
    ChannelScope(OrvennaCore::IChannelLoadScope *scope, QObject *parent);

    // Reads true when the core's loadChannelInputRouteData is false: with the route left out of
    // the recall, the safe shows as on.
    bool inputRouteSafeEnabled() const;
    // Takes the safe value, not the load value: true has to reach setLoadChannelInputRouteData as
    // false. A caller holding a core flag must negate it first.
    void setInputRouteSafeEnabled(bool safe);
    bool busModeSafeEnabled() const;
    void setBusModeSafeEnabled(bool safe);
    bool controlGroupMembersSafeEnabled() const;
    void setControlGroupMembersSafeEnabled(bool safe);
    bool channelStereoSafeEnabled() const;
    void setChannelStereoSafeEnabled(bool safe);
    bool channelNameSafeEnabled() const;
    void setChannelNameSafeEnabled(bool safe);
    bool filtersSafeEnabled() const;
    void setFiltersSafeEnabled(bool safe);
    bool trimSafeEnabled() const;
    void setTrimSafeEnabled(bool safe);
    bool delaySafeEnabled() const;
    void setDelaySafeEnabled(bool safe);
    // The core names spell this one Witdth, as in loadInputBalanceAndWitdthData, so a search for
    // the usual spelling misses them.
    bool balanceAndWidthSafeEnabled() const;
    void setBalanceAndWidthSafeEnabled(bool safe);
    bool valvixSafeEnabled() const;
    void setValvixSafeEnabled(bool safe);
    bool preInsertSafeEnabled() const;
    void setPreInsertSafeEnabled(bool safe);
    bool equaliserSafeEnabled() const;
    void setEqualiserSafeEnabled(bool safe);
    bool multiDynamicsSafeEnabled() const;
    void setMultiDynamicsSafeEnabled(bool safe);
    bool keyedDynamicsSafeEnabled() const;
    void setKeyedDynamicsSafeEnabled(bool safe);
    bool postInsertSafeEnabled() const;
    void setPostInsertSafeEnabled(bool safe);
    // Covers loadBusAuxSendData only; sends to group buses follow groupAssignsSafeEnabled.
    bool auxSendsSafeEnabled() const;
    void setAuxSendsSafeEnabled(bool safe);
    bool groupAssignsSafeEnabled() const;
    void setGroupAssignsSafeEnabled(bool safe);
    bool directOutsSafeEnabled() const;
    void setDirectOutsSafeEnabled(bool safe);
    bool muteSafeEnabled() const;
    void setMuteSafeEnabled(bool safe);
    // The fader safe is the inverse of loadChannelGainData; mute and pan have flags of their own
    // and can stay recallable when this is on.
    bool faderSafeEnabled() const;
    void setFaderSafeEnabled(bool safe);
    bool panSafeEnabled() const;
    void setPanSafeEnabled(bool safe);

signals:
    // NOTIFY signals tell QML to read a getter again. The flag table pairs this one with
    // loadChannelInputRouteDataChanged, the core's own signal for the flag behind it.
    void inputRouteSafeEnabledChanged();
    void busModeSafeEnabledChanged();
    void controlGroupMembersSafeEnabledChanged();
    void channelStereoSafeEnabledChanged();
    void channelNameSafeEnabledChanged();
    void filtersSafeEnabledChanged();
    void trimSafeEnabledChanged();
    void delaySafeEnabledChanged();
    void balanceAndWidthSafeEnabledChanged();
    void valvixSafeEnabledChanged();
    void preInsertSafeEnabledChanged();
    void equaliserSafeEnabledChanged();
    void multiDynamicsSafeEnabledChanged();
    void keyedDynamicsSafeEnabledChanged();
    void postInsertSafeEnabledChanged();
    void auxSendsSafeEnabledChanged();
    void groupAssignsSafeEnabledChanged();
    void directOutsSafeEnabledChanged();
    void muteSafeEnabledChanged();
    void faderSafeEnabledChanged();
    void panSafeEnabledChanged();

private:
    // Not owned. The pointer itself is const, so a wrapper stays with one scope for life, while
    // the scope's flags can still be changed through it.
    OrvennaCore::IChannelLoadScope *const m_scope;
};

} // namespace UserInterface
