/*
 * Holds the state of a strip and derives what takes effect from it: own fader, mute and solo are
 * stored apart from what the control groups add, and totalGain, totalMuteEnabled and soloed
 * combine the two when asked. joinControlGroup and leaveControlGroup tie channel and group
 * together from the member's side; the group's fader, mute and solo signals then run into the
 * onControlGroup handlers. Two override flags let a channel break out of a group's mute or solo.
 * beginLoad and endLoad bracket a load and hide the groups' mute and solo meanwhile. Signals go
 * out after the locks here are released, since handlers may read back.
 */
#pragma once

#include "model/channels/IChannel.h"
#include "model/channels/IControlGroupChannel.h"
#include "model/channels/ISoloBus.h"

#include <QPointer>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <vector>

namespace OrvennaCore {

// What every channel kind shares: name, stereo mode, mute, gains, solo, control groups,
// copy and defaults. I is the channel interface the kind implements.
//
// A recall writes from a pool thread while the GUI thread reads, so the scalar state is
// atomic and the name and the lists are locked.
template <typename I> class Channel : public I
{
public:
    static constexpr int MaximumNameLength = 18;
    // These bounds apply after the group gains are added, apart from the fader's own
    // ChannelGainLimits.
    static constexpr float MinimumTotalGain = -150.0f;
    static constexpr float MaximumTotalGain = 30.0f;

    Channel(IConsoleState *consoleState, ushort addressNumber, ushort channelNumber,
            IChannelLoadScope *loadScope, int dataScope, QObject *parent = nullptr)
        : I(consoleState, dataScope, parent), m_addressNumber(addressNumber), m_channelNumber(channelNumber),
          m_loadScope(loadScope)
    {}

    // The control groups let this member go; solo observers are told nothing more.
    ~Channel() override
    {
        // The list is swapped out under the lock and walked without it, because memberDestroyed
        // emits signals whose handlers may come back for the same mutex.
        std::vector<QPointer<IControlGroupChannel>> groups;
        {
            std::lock_guard<std::mutex> lock(m_memberMutex);
            groups.swap(m_controlGroups);
            m_groupCount.store(0, std::memory_order_release);
            m_soloObservers.clear();
        }
        for (IControlGroupChannel *group : groups) {
            if (!group)
                continue;
            // Drops the lambdas connected in joinControlGroup, so no group signal reaches a
            // half-destroyed channel.
            QObject::disconnect(group, nullptr, this, nullptr);
            group->memberDestroyed(memberFace());
        }
    }

    // ISoloable

    bool soloed() const override
    {
        // A group's solo counts unless the override shuts it out; the channel's own solo counts
        // regardless of both.
        return m_soloed.load() || (!m_soloOverride.load() && controlGroupSoloed());
    }

    void setSoloed(bool value) override
    {
        // Compared with the combined solo, not the own flag. In a soloed group, un-soloing has to
        // set the override, because clearing the own flag alone would leave the group soloing the
        // channel; soloing again just lifts that override.
        if (value == soloed())
            return;
        if (!controlGroupSoloed()) {
            m_soloed.store(value);
        } else if (value) {
            m_soloOverride.store(false);
        } else {
            m_soloed.store(false);
            m_soloOverride.store(true);
        }
        notifySolo(value);
    }

    bool ownSoloed() const override { return m_soloed.load(); }

    SoloBusType soloTargetBus() const override { return m_soloTargetBus.load(); }

    void setSoloTargetBus(SoloBusType bus) override
    {
        if (bus == m_soloTargetBus.load())
            return;
        // The solo comes off while soloTargetBus still returns the old bus, so the observers
        // called by notifySolo see the bus the channel is leaving.
        setSoloed(false);
        m_soloOverride.store(false);
        m_soloTargetBus.store(bus);
        emit this->soloTargetBusChanged(bus);
    }

    // Observers are raw pointers and not owned: one has to be removed before it is destroyed, or
    // notifySolo would call through a dangling pointer. Null and duplicates are ignored.
    void addSoloObserver(ISoloBus *observer) override
    {
        if (!observer)
            return;
        std::lock_guard<std::mutex> lock(m_memberMutex);
        if (std::find(m_soloObservers.begin(), m_soloObservers.end(), observer) == m_soloObservers.end())
            m_soloObservers.push_back(observer);
    }

    void removeSoloObserver(ISoloBus *observer) override
    {
        std::lock_guard<std::mutex> lock(m_memberMutex);
        m_soloObservers.erase(std::remove(m_soloObservers.begin(), m_soloObservers.end(), observer),
                              m_soloObservers.end());
    }

    // IChannel

    ushort addressNumber() const override { return m_addressNumber; }

    // The text is cut before it is compared, so a longer text with the same first 18 characters is
    // no change. The signal waits until the lock is gone, because a handler calling name() would
    // block on the same mutex.
    void setName(const QString &text) override
    {
        const QString name = text.left(MaximumNameLength);
        {
            std::lock_guard<std::mutex> lock(m_nameMutex);
            if (name == m_name && !this->consoleApplyingInitialDefaults())
                return;
            m_name = name;
        }
        emit this->nameChanged(name);
    }

    float controlGroupGain() const override
    {
        // With no group the count answers without the lock. Otherwise the gains add up: groups at
        // -5 and +3 give -2, and a group that was destroyed reads as null and adds nothing.
        if (m_groupCount.load(std::memory_order_acquire) == 0)
            return 0.0f;
        std::lock_guard<std::mutex> lock(m_memberMutex);
        float sum = 0.0f;
        for (IControlGroupChannel *group : m_controlGroups) {
            if (group)
                sum += group->faderGain();
        }
        return sum;
    }

    // Reads the clamped gain: an offset may have stored more than the fader shows.
    float totalGain() const override
    {
        float gain = currentFaderGain();
        // A fader at its minimum leaves the group gains out, or a raised group would open a closed
        // channel. Above it, -10 on the fader with groups summing to -2 gives -12, and a sum of 35
        // is cut to 30.
        if (gain > ChannelGainLimits::minimum)
            gain += controlGroupGain();
        return std::clamp(gain, MinimumTotalGain, MaximumTotalGain);
    }

    void setFaderGain(float gain) override
    {
        this->faderGainProperty.set(gain, this->consoleApplyingInitialDefaults(), 0);
    }

    void setFaderTouched(bool touched) override
    {
        // A held fader refuses loads, and a crossfade under way is stopped so that it does not
        // pull against the hand. Letting go admits loads again but restarts no crossfade.
        this->faderGainProperty.setAcceptLoads(!touched);
        if (touched)
            this->faderGainProperty.stopCrossfade();
    }

    bool totalMuteEnabled() const override
    {
        // A muted group counts unless the channel overrode it or a load hides the groups; in those
        // cases the own mute decides.
        if (!m_muteOverride.load() && !m_loadMark.load() && hasControlGroups() && controlGroupMuted())
            return true;
        return m_muted.load();
    }

    void setMuted(bool muted) override
    {
        applyMute(muted, this->consoleApplyingInitialDefaults(), GangingMode::Relative);
    }

    bool inControlGroup() const override { return hasControlGroups() && !m_loadMark.load(); }

    // Asks for the groups' own muted(), so a mute that reaches a group from a group of its own is
    // not passed on.
    bool controlGroupMuted() const override
    {
        if (m_groupCount.load(std::memory_order_acquire) == 0)
            return false;
        std::lock_guard<std::mutex> lock(m_memberMutex);
        if (m_loadMark.load())
            return false;
        return std::any_of(m_controlGroups.begin(), m_controlGroups.end(),
                           [](IControlGroupChannel *group) { return group && group->muted(); });
    }

    bool controlGroupSoloed() const override
    {
        if (m_groupCount.load(std::memory_order_acquire) == 0)
            return false;
        std::lock_guard<std::mutex> lock(m_memberMutex);
        if (m_loadMark.load())
            return false;
        return std::any_of(m_controlGroups.begin(), m_controlGroups.end(),
                           [](IControlGroupChannel *group) { return group && group->soloed(); });
    }

    void beginLoad() override
    {
        // The order matters: the first total counts the groups, the mark then hides them, and the
        // second is what a reader sees during the load. For an unmuted channel in a muted group
        // that gives true, then false.
        m_totalMuteBeforeLoad.store(totalMuteEnabled());
        m_loadMark.store(true);
        m_totalMuteInLoad.store(totalMuteEnabled());
        m_totalMuteTouchedInLoad.store(false);
    }

    // Announces the total mute when the load changed it, hid it or touched it.
    void endLoad() override
    {
        // The mark goes first so that the groups count again. In the case traced in beginLoad the
        // total returns to true, differs from the false seen in the load and is announced.
        m_loadMark.store(false);
        const bool total = totalMuteEnabled();
        const bool touched = m_totalMuteTouchedInLoad.exchange(false);
        if (touched || total != m_totalMuteBeforeLoad.load() || total != m_totalMuteInLoad.load())
            emit this->totalMuteEnabledChanged();
    }

    IChannelLoadScope *loadScope() const override { return m_loadScope; }

    void copyFrom(const Orvenna::Core::ICopyableChannel *source,
                  const Orvenna::Core::ChannelCopyProperties &properties,
                  Orvenna::Core::ICopyLimitReporter *) override
    {
        // A null source or the channel itself changes nothing. The source's own fader and mute are
        // copied, not its totals, so the copy stays governed by its own groups.
        if (!source || isOwnFace(source))
            return;
        if (properties.stereoMode && source->stereoMode() != currentStereoMode()) {
            if (applyStereoMode(source->stereoMode()))
                this->stereoModeProperty.announce(0);
        }
        if (properties.name)
            setName(source->name());
        if (properties.faderGain)
            this->faderGainProperty.set(source->faderGain(), false, 1);
        // Sent as Local, where setMuted sends Relative.
        if (properties.mute)
            applyMute(source->muted(), false, GangingMode::Local);
    }

    float applyFaderGain(float gain) override
    {
        // The return value is the step taken, which is shorter than asked when the limits cut the
        // gain. An old value that offsetFaderGain left beyond the limits counts as it is stored.
        const float clamped = Orvenna::Common::clampToLimits<float, ChannelGainLimits>(gain);
        const float old = m_faderGain.load();
        if (Orvenna::Common::Detail::differs(clamped, old) || this->consoleApplyingInitialDefaults()) {
            m_faderGain.store(clamped);
            emit this->totalGainChanged(totalGain());
        }
        return clamped - old;
    }

    // Gangs move members by offsets, kept unclamped so the members' spacing survives.
    float offsetFaderGain(float change) override
    {
        float old = m_faderGain.load();
        // A failed exchange reloads old and the sum is formed again, so two offsets arriving at
        // once both count. A member pushed past its limit by +10 and brought back by -10 ends
        // where it began.
        while (!m_faderGain.compare_exchange_weak(old, old + change)) {
        }
        emit this->totalGainChanged(totalGain());
        return change;
    }

    float currentFaderGain() const override
    {
        return Orvenna::Common::clampToLimits<float, ChannelGainLimits>(m_faderGain.load());
    }

    bool applyStereoMode(Orvenna::Core::ChannelMode mode) override { return storeStereoMode(mode); }

    Orvenna::Core::ChannelMode currentStereoMode() const override { return m_stereoMode.load(); }

    // IControlGroupMember

    ushort channelNumber() const override { return m_channelNumber; }

    void joinControlGroup(IControlGroupChannel *group) override
    {
        if (!group || static_cast<QObject *>(group) == static_cast<QObject *>(this))
            return;
        // Read before locking, since inControlGroup takes the same non-recursive mutex.
        const bool wasInGroup = inControlGroup();
        bool added = false;
        {
            std::lock_guard<std::mutex> lock(m_memberMutex);
            // Groups destroyed without letting go have turned null and are swept out here, which
            // also puts the count right.
            m_controlGroups.erase(std::remove(m_controlGroups.begin(), m_controlGroups.end(), nullptr),
                                  m_controlGroups.end());
            if (std::find(m_controlGroups.begin(), m_controlGroups.end(), group) == m_controlGroups.end()) {
                m_controlGroups.push_back(group);
                added = true;
            }
            m_groupCount.store(m_controlGroups.size(), std::memory_order_release);
        }
        if (added) {
            // The lambdas have this channel as context, so one disconnect of the group drops them
            // in leaveControlGroup. addMember ignores a member it already lists, which lets
            // ControlGroupChannel::resolveMembers enter the member first and join afterwards.
            QObject::connect(group, &IChannel::faderGainChanged, this,
                             [this](float, float) { onControlGroupGainChanged(); });
            QObject::connect(group, &IChannel::mutedChanged, this,
                             [this](bool muted, GangingMode) { onControlGroupMuteChanged(muted); });
            QObject::connect(group, &ISoloable::soloedChanged, this,
                             [this](bool soloed) { onControlGroupSoloChanged(soloed); });
            group->addMember(memberFace());
        }
        // From here on the signals go out even when the channel was already in the group.
        emit this->totalGainChanged(totalGain());
        emit this->controlGroupGainChanged(controlGroupGain());
        notifySolo(soloed());
        if (inControlGroup() != wasInGroup)
            emit this->inControlGroupChanged();
        // A group that is already muted or soloed sends no change signal on joining, so its
        // present state is applied by hand.
        onControlGroupMuteChanged(group->muted());
        if (group->soloed()) {
            m_soloOverride.store(false);
            m_soloed.store(false);
            emit this->soloedChanged(true);
            emit this->controlGroupSoloChanged();
        }
    }

    void leaveControlGroup(IControlGroupChannel *group) override
    {
        if (!group)
            return;
        const bool wasInGroup = inControlGroup();
        {
            std::lock_guard<std::mutex> lock(m_memberMutex);
            const auto found = std::find(m_controlGroups.begin(), m_controlGroups.end(), group);
            // A channel that is not in the group stops here, so leaving twice sends nothing more.
            if (found == m_controlGroups.end())
                return;
            m_controlGroups.erase(found);
            m_groupCount.store(m_controlGroups.size(), std::memory_order_release);
        }
        QObject::disconnect(group, nullptr, this, nullptr);
        // The group just drops its entry, or finds none if it took the member out beforehand; it
        // does not call back into leaveControlGroup.
        group->removeMember(memberFace());
        emit this->totalGainChanged(totalGain());
        emit this->controlGroupGainChanged(controlGroupGain());
        notifySolo(soloed());
        announceTotalMute();
        if (inControlGroup() != wasInGroup)
            emit this->inControlGroupChanged();
    }

    // ICopyableChannel

    QString name() const override
    {
        std::lock_guard<std::mutex> lock(m_nameMutex);
        return m_name;
    }

    Orvenna::Core::ChannelMode stereoMode() const override { return currentStereoMode(); }
    float faderGain() const override { return currentFaderGain(); }
    bool muted() const override { return m_muted.load(); }

    // CoreObject

    void setDefaults() override
    {
        I::setDefaults();
        // During initial defaults, name, mute and stereo mode are stored and announced even when
        // they equal the present ones; at other times an unchanged name or stereo mode stays
        // silent.
        const bool initial = this->consoleApplyingInitialDefaults();
        this->faderGainProperty.set(defaultFaderGain(), initial, 0);
        setMuted(false);
        setSoloed(false);
        if (m_soloTargetBus.load() != FirstSoloBus) {
            setSoloed(false);
            m_soloOverride.store(false);
            m_soloTargetBus.store(FirstSoloBus);
            emit this->soloTargetBusChanged(FirstSoloBus);
        }
        if (applyStereoMode(defaultStereoMode()) || initial)
            this->stereoModeProperty.announce(Orvenna::Common::DefaultsOrigin);
        setName(defaultName());
        this->crossfadeTimeProperty.set(std::chrono::milliseconds(0), false, 0);
        // In a soloed group setSoloed(false) sets the override, which is dropped here so that it
        // does not outlive the reset.
        m_soloOverride.store(false);
        bool hadGroups = false;
        {
            std::lock_guard<std::mutex> lock(m_memberMutex);
            hadGroups = !m_controlGroups.empty();
            for (IControlGroupChannel *group : m_controlGroups) {
                if (group)
                    QObject::disconnect(group, nullptr, this, nullptr);
            }
        }
        if (hadGroups) {
            emit this->totalGainChanged(totalGain());
            emit this->controlGroupGainChanged(controlGroupGain());
            notifySolo(soloed());
            announceTotalMute();
            emit this->inControlGroupChanged();
        }
    }

    // Per kind.
    virtual Orvenna::Core::ChannelMode defaultStereoMode() const { return Orvenna::Core::Mono; }
    // These hooks are called from setDefaults and not from the constructor, where a virtual call
    // would not reach the derived kind. Until then the name is empty and the fader at its minimum.
    virtual QString defaultName() const { return QString(); }
    virtual float defaultFaderGain() const { return ChannelGainLimits::minimum; }

protected:
    // ControlGroupChannel::memberDestroyed compares this pointer, so joining and destruction have
    // to hand out the same one.
    Orvenna::Core::IControlGroupMember *memberFace() { return this; }

    bool isOwnFace(const Orvenna::Core::ICopyableChannel *source) const
    {
        // Both sides are compared as ICopyableChannel, since with several base classes the
        // addresses of two faces of one object can differ.
        return source == static_cast<const Orvenna::Core::ICopyableChannel *>(this);
    }

    bool hasControlGroups() const
    {
        // The count may still include destroyed groups, so a non-zero count needs a search for a
        // live one.
        if (m_groupCount.load(std::memory_order_acquire) == 0)
            return false;
        std::lock_guard<std::mutex> lock(m_memberMutex);
        return std::any_of(m_controlGroups.begin(), m_controlGroups.end(),
                           [](IControlGroupChannel *group) { return group != nullptr; });
    }

    // LCR and LRM only on the master; true when the stored mode changed (or initial defaults).
    bool storeStereoMode(Orvenna::Core::ChannelMode mode)
    {
        // A refused LCR or LRM is replaced by the present mode, so outside initial defaults the
        // call then returns false and announces nothing.
        const Orvenna::Core::ChannelMode present = m_stereoMode.load();
        if ((mode == Orvenna::Core::LCR || mode == Orvenna::Core::LRM) &&
            this->channelType() != MasterChannelType)
            mode = present;
        if (mode == present && !this->consoleApplyingInitialDefaults())
            return false;
        m_stereoMode.store(mode);
        emit this->stereoModeChanged(mode);
        return true;
    }

    // Un-solos for a stereo change, remembering whether a group keeps soloing it.
    void unsoloForStereoChange()
    {
        // The group's solo is read first and then overridden, or it would solo the channel again
        // at once. Observers are told even if the channel was not soloed, which setSoloed would
        // skip.
        const bool groupSoloed = controlGroupSoloed();
        m_soloed.store(false);
        if (groupSoloed)
            m_soloOverride.store(true);
        notifySolo(false);
    }

    void applyMute(bool muted, bool force, GangingMode gangingMode)
    {
        // In a muted group even an unchanged value goes through. With the own mute off and the
        // group muted the total is true; setMuted(false) then sets the override and the total
        // becomes false.
        const bool groupMuted = controlGroupMuted();
        if (muted == m_muted.load() && !force && !groupMuted)
            return;
        if (groupMuted)
            m_muteOverride.store(true);
        m_muted.store(muted);
        emit this->mutedChanged(muted, gangingMode);
        // In a load mutedChanged still goes out at once, but the total waits for endLoad, when the
        // groups count again.
        if (m_loadMark.load())
            m_totalMuteTouchedInLoad.store(true);
        else
            emit this->totalMuteEnabledChanged();
    }

    void announceTotalMute()
    {
        // A total announced inside a load leaves the groups out, so the flag makes endLoad
        // announce it once more with them counted.
        if (m_loadMark.load())
            m_totalMuteTouchedInLoad.store(true);
        emit this->totalMuteEnabledChanged();
    }

    void notifySolo(bool value)
    {
        emit this->soloedChanged(value);
        std::vector<ISoloBus *> observers;
        {
            std::lock_guard<std::mutex> lock(m_memberMutex);
            // Observers are called from a copy without the lock, so soloChanged may add or remove
            // observers without blocking.
            observers = m_soloObservers;
        }
        for (ISoloBus *observer : observers)
            observer->soloChanged(this, value);
    }

    void onControlGroupGainChanged()
    {
        // The values carried by the group's signal are not used, as the sum is taken anew over the
        // groups.
        emit this->controlGroupGainChanged(controlGroupGain());
        emit this->totalGainChanged(totalGain());
    }

    void onControlGroupMuteChanged(bool groupMuted)
    {
        // Another group still mutes the channel, so this release changes nothing.
        if (!groupMuted && controlGroupMuted())
            return;
        if (groupMuted) {
            m_muteBeforeGroup.store(m_muted.load());
        } else {
            // A mute set by hand under a group mute ends with it if the channel was unmuted
            // before: group mutes, the channel is muted by hand, group releases, and the own mute
            // is off again. A channel muted beforehand keeps what it has now.
            if (!m_muteBeforeGroup.load() && m_muteOverride.load())
                m_muted.store(false);
            m_muteOverride.store(false);
        }
        emit this->controlGroupMuteChanged();
        announceTotalMute();
    }

    void onControlGroupSoloChanged(bool groupSoloed)
    {
        // While another group still solos the channel, one group's release is ignored.
        const bool soloedByGroup = controlGroupSoloed();
        if (soloedByGroup && !groupSoloed)
            return;
        if (!soloedByGroup && !groupSoloed) {
            emit this->soloedChanged(false);
            emit this->controlGroupSoloChanged();
            return;
        }
        // The group takes over: the own solo is cleared and not remembered, so a channel soloed by
        // hand beforehand is not soloed once the group lets go.
        m_soloOverride.store(false);
        m_soloed.store(false);
        emit this->soloedChanged(groupSoloed);
        emit this->controlGroupSoloChanged();
    }

private:
    const ushort m_addressNumber;
    const ushort m_channelNumber;
    mutable std::mutex m_nameMutex;
    QString m_name;
    std::atomic<Orvenna::Core::ChannelMode> m_stereoMode{Orvenna::Core::Mono};
    // May lie beyond ChannelGainLimits after an offset; read it through currentFaderGain.
    std::atomic<float> m_faderGain{ChannelGainLimits::minimum};
    std::atomic<bool> m_muted{false};
    // The own mute as it was when a group muted the channel, consulted when the last muting group
    // releases.
    std::atomic<bool> m_muteBeforeGroup{false};
    // Set by a mute edit made while a group mutes the channel; it keeps the group's mute out of
    // the total until the groups release.
    std::atomic<bool> m_muteOverride{false};
    std::atomic<bool> m_soloed{false};
    // Guards the control groups and the solo observers. A group that goes without letting
    // its members go drops out by itself.
    mutable std::mutex m_memberMutex;
    std::vector<QPointer<IControlGroupChannel>> m_controlGroups;
    // The size of the list, read without the lock so that a channel in no group takes none.
    std::atomic<std::size_t> m_groupCount{0};
    std::atomic<SoloBusType> m_soloTargetBus{FirstSoloBus};
    // While true, the queries for group membership, mute and solo answer as if there were no
    // group. controlGroupGain does not look at it, so gains keep adding up during a load.
    std::atomic<bool> m_loadMark{false};
    // The total mute as the load bracket found it, before and after hiding the groups, and
    // whether the load changed the mute or announced the total within the bracket.
    std::atomic<bool> m_totalMuteBeforeLoad{false};
    std::atomic<bool> m_totalMuteInLoad{false};
    std::atomic<bool> m_totalMuteTouchedInLoad{false};
    IChannelLoadScope *const m_loadScope;
    // Not owned; see addSoloObserver.
    std::vector<ISoloBus *> m_soloObservers;
    // Keeps a soloed group from soloing this channel after it was un-soloed by hand.
    std::atomic<bool> m_soloOverride{false};
};

} // namespace OrvennaCore
