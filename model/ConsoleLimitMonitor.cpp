/*
 * Shares out a limited number of places for four kinds of processing. A claim checks the limit and
 * enters the object in a claimant list under one mutex; after that mutex is released, answer emits
 * the change or, during deferral, notes a refused object under a second mutex. A release takes the
 * object out of both lists. Ending the deferral switches the noted objects on again, one by one.
 * The two mutexes are never held together, and no signal is emitted under either.
 */
#include "model/ConsoleLimitMonitor.h"

#include "model/IConsoleSettings.h"
#include "model/blocks/IEqualiserBand.h"
#include "model/blocks/IMultiBandDynamics.h"
#include "model/blocks/IValvix.h"
#include "model/effects/IEffect.h"

#include <algorithm>
#include <set>

namespace Orvenna::Core {

namespace {

template <typename T> bool contains(const std::vector<T *> &list, T *object)
{
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Takes the first entry out under the lock; false when the list is empty.
template <typename T> bool takeFirst(std::mutex &mutex, std::vector<T> &list, T &entry)
{
    // The entry is copied out and the lock ends with this call, so the caller can act on the
    // object while claims and releases use the same mutex.
    std::lock_guard<std::mutex> lock(mutex);
    if (list.empty())
        return false;
    entry = list.front();
    list.erase(list.begin());
    return true;
}

// One deferred entry per object.
template <typename T> void remember(std::vector<T *> &deferred, T *object)
{
    if (!contains(deferred, object))
        deferred.push_back(object);
}

// An effect refused twice keeps the type it asked for last.
void remember(std::vector<std::pair<OrvennaCore::IEffect *, int>> &deferred,
              const std::pair<OrvennaCore::IEffect *, int> &entry)
{
    // An effect refused for type 3 and then for type 5 keeps one entry, at its first place in the
    // list, now with 5.
    for (auto &present : deferred) {
        if (present.first == entry.first) {
            present.second = entry.second;
            return;
        }
    }
    deferred.push_back(entry);
}

} // namespace

ConsoleLimitMonitor::ConsoleLimitMonitor(std::shared_ptr<IConsoleSettings> settings, QObject *parent)
    : IConsoleLimits(parent), m_settings(std::move(settings))
{}

// Asked anew each time, so a changed setting counts from the next claim on, while places already
// taken stay taken. Without settings the limit is 0 and new claims are refused. Claims call this
// with the claims mutex held, so the settings getters must not call back into claims, releases or
// freeCount.
int ConsoleLimitMonitor::limit(ConsoleLimitType type) const
{
    if (!m_settings)
        return 0;
    switch (type) {
    case MultiBandDynamicsLimit:
        return m_settings->multibandDynamicsLimit();
    case ValvixLimit:
        return m_settings->valvixLimit();
    case SharcDelayLimit:
        return m_settings->sharcDelayLimit();
    case DynamicEqualiserLimit:
        return m_settings->dynamicEqualiserLimit();
    }
    return 0;
}

// Channels holding band dynamics; called with the claims mutex held.
int ConsoleLimitMonitor::dynamicEqualiserChannelCount() const
{
    // The set counts each pair of number and type once: bands on (5, 0), (5, 0) and (5, 1) make
    // two channels.
    std::set<std::pair<quint16, int>> channels;
    for (auto *band : m_dynamicEqualiserClaimants)
        channels.emplace(band->channelNumber(), band->channelType());
    return static_cast<int>(channels.size());
}

int ConsoleLimitMonitor::freeCount(ConsoleLimitType type) const
{
    int held = 0;
    {
        std::lock_guard<std::mutex> lock(m_claimsMutex);
        switch (type) {
        case MultiBandDynamicsLimit:
            held = static_cast<int>(m_multiBandClaimants.size());
            break;
        case ValvixLimit:
            held = static_cast<int>(m_valvixClaimants.size());
            break;
        case SharcDelayLimit:
            held = static_cast<int>(m_sharcDelayClaimants.size());
            break;
        case DynamicEqualiserLimit:
            held = dynamicEqualiserChannelCount();
            break;
        default:
            return 0;
        }
    }
    const int capacity = limit(type);
    // A limit lowered below the places in use gives 0, not a negative count: with 6 held, a limit
    // of 8 leaves 2 and a limit of 4 leaves 0.
    return held < capacity ? capacity - held : 0;
}

template <typename T>
ConsoleLimitMonitor::Claim ConsoleLimitMonitor::claimIn(std::vector<T *> &claimants, T *object,
                                                        ConsoleLimitType type)
{
    // The check and the entry share one lock, so two threads cannot both take the last place.
    std::lock_guard<std::mutex> lock(m_claimsMutex);
    // Tested before the limit, so an object that holds a place is confirmed even when the list is
    // full.
    if (contains(claimants, object))
        return Claim::AlreadyHeld;
    if (static_cast<int>(claimants.size()) >= limit(type))
        return Claim::Refused;
    claimants.push_back(object);
    return Claim::Taken;
}

// Emits for a taken claim and remembers a refused one while deferring.
template <typename T>
bool ConsoleLimitMonitor::answer(Claim claim, ConsoleLimitType type, std::vector<T> &deferred, const T &entry)
{
    // Runs without the claims mutex, so a slot of the signal can call freeCount. An object that
    // already held its place gets true without a signal, as nothing changed.
    switch (claim) {
    case Claim::Taken:
        emit freeLimitCountChanged(type);
        return true;
    case Claim::AlreadyHeld:
        return true;
    case Claim::Refused:
        break;
    }
    // Outside a deferral a refusal is final: nothing is noted and the object has to claim again by
    // itself.
    if (m_deferring.load()) {
        std::lock_guard<std::mutex> lock(m_deferredMutex);
        remember(deferred, entry);
    }
    return false;
}

// Places are counted by channel, though the claimants are bands: once one band of a channel holds
// a place, further bands of that channel join it at no cost.
bool ConsoleLimitMonitor::claimDynamicEqualiser(OrvennaCore::IEqualiserBand *band)
{
    if (!band)
        return false;
    Claim claim = Claim::Refused;
    {
        std::lock_guard<std::mutex> lock(m_claimsMutex);
        if (contains(m_dynamicEqualiserClaimants, band)) {
            claim = Claim::AlreadyHeld;
        } else {
            const std::pair<quint16, int> channel(band->channelNumber(), band->channelType());
            bool channelHolds = false;
            for (auto *holder : m_dynamicEqualiserClaimants) {
                if (holder->channelNumber() == channel.first && holder->channelType() == channel.second) {
                    channelHolds = true;
                    break;
                }
            }
            // With a limit of 2 and channels 1 and 2 holding, another band of channel 1 is taken
            // and a band of channel 3 is refused.
            if (channelHolds || dynamicEqualiserChannelCount() < limit(DynamicEqualiserLimit)) {
                m_dynamicEqualiserClaimants.push_back(band);
                claim = Claim::Taken;
            }
        }
    }
    // Each newly taken band is signalled, even when its channel was counted already and the free
    // count stays the same.
    return answer(claim, DynamicEqualiserLimit, m_deferredDynamicEqualisers, band);
}

bool ConsoleLimitMonitor::claimSharcDelay(OrvennaCore::IEffect *effect, int requestedEffectType)
{
    if (!effect)
        return false;
    // The requested type plays no part in the claim; it is kept with a refused effect so that the
    // replay can set it.
    return answer(claimIn(m_sharcDelayClaimants, effect, SharcDelayLimit), SharcDelayLimit,
                  m_deferredSharcDelays, std::make_pair(effect, requestedEffectType));
}

bool ConsoleLimitMonitor::claimValvix(OrvennaCore::IValvix *valvix)
{
    if (!valvix)
        return false;
    return answer(claimIn(m_valvixClaimants, valvix, ValvixLimit), ValvixLimit, m_deferredValvix, valvix);
}

bool ConsoleLimitMonitor::claimMultiBandDynamics(OrvennaCore::IMultiBandDynamics *dynamics)
{
    if (!dynamics)
        return false;
    return answer(claimIn(m_multiBandClaimants, dynamics, MultiBandDynamicsLimit), MultiBandDynamicsLimit,
                  m_deferredMultiBand, dynamics);
}

// Tells whether the object held a place, so that callers signal only a real change.
template <typename T> bool ConsoleLimitMonitor::releaseFrom(std::vector<T *> &claimants, T *object)
{
    std::lock_guard<std::mutex> lock(m_claimsMutex);
    const auto before = claimants.size();
    claimants.erase(std::remove(claimants.begin(), claimants.end(), object), claimants.end());
    return claimants.size() != before;
}

void ConsoleLimitMonitor::releaseDynamicEqualiser(OrvennaCore::IEqualiserBand *band)
{
    if (!band)
        return;
    // The lists hold plain pointers, so an object has to be released before it is destroyed.
    const bool released = releaseFrom(m_dynamicEqualiserClaimants, band);
    {
        // Done even when no place was held: a band that was refused and then released must not be
        // switched on by the replay.
        std::lock_guard<std::mutex> lock(m_deferredMutex);
        auto &list = m_deferredDynamicEqualisers;
        list.erase(std::remove(list.begin(), list.end(), band), list.end());
    }
    if (released)
        emit freeLimitCountChanged(DynamicEqualiserLimit);
}

void ConsoleLimitMonitor::releaseSharcDelay(OrvennaCore::IEffect *effect)
{
    if (!effect)
        return;
    const bool released = releaseFrom(m_sharcDelayClaimants, effect);
    {
        std::lock_guard<std::mutex> lock(m_deferredMutex);
        auto &list = m_deferredSharcDelays;
        // Matched by the effect alone, whatever type it had asked for.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [effect](const auto &entry) { return entry.first == effect; }),
                   list.end());
    }
    if (released)
        emit freeLimitCountChanged(SharcDelayLimit);
}

void ConsoleLimitMonitor::releaseValvix(OrvennaCore::IValvix *valvix)
{
    if (!valvix)
        return;
    const bool released = releaseFrom(m_valvixClaimants, valvix);
    {
        std::lock_guard<std::mutex> lock(m_deferredMutex);
        auto &list = m_deferredValvix;
        list.erase(std::remove(list.begin(), list.end(), valvix), list.end());
    }
    if (released)
        emit freeLimitCountChanged(ValvixLimit);
}

void ConsoleLimitMonitor::releaseMultiBandDynamics(OrvennaCore::IMultiBandDynamics *dynamics)
{
    if (!dynamics)
        return;
    const bool released = releaseFrom(m_multiBandClaimants, dynamics);
    {
        std::lock_guard<std::mutex> lock(m_deferredMutex);
        auto &list = m_deferredMultiBand;
        list.erase(std::remove(list.begin(), list.end(), dynamics), list.end());
    }
    if (released)
        emit freeLimitCountChanged(MultiBandDynamicsLimit);
}

bool ConsoleLimitMonitor::beginDeferral()
{
    // Returns whether a deferral was already running, so a nested caller can tell that it did not
    // start it. This is a flag and not a count: the first endDeferral ends it for everyone.
    return m_deferring.exchange(true);
}

// Each entry leaves its list only when it is replayed, so a release that comes
// meanwhile still cancels it. The block switches claim again, without deferral.
void ConsoleLimitMonitor::endDeferral()
{
    // Cleared before the replay. Otherwise an object refused again would go back on its list and
    // the loop emptying that list might not end.
    m_deferring.store(false);
    replayMultiBandDynamics();
    replayValvix();
    replaySharcDelays();
    replayDynamicEqualisers();
}

void ConsoleLimitMonitor::replayMultiBandDynamics()
{
    OrvennaCore::IMultiBandDynamics *dynamics = nullptr;
    // Takes the oldest refusal first, so free places go out in the order they were asked for.
    while (takeFirst(m_deferredMutex, m_deferredMultiBand, dynamics))
        dynamics->setMode(1);
}

void ConsoleLimitMonitor::replayValvix()
{
    OrvennaCore::IValvix *valvix = nullptr;
    while (takeFirst(m_deferredMutex, m_deferredValvix, valvix))
        valvix->setEnabled(true);
}

void ConsoleLimitMonitor::replaySharcDelays()
{
    std::pair<OrvennaCore::IEffect *, int> entry(nullptr, 0);
    while (takeFirst(m_deferredMutex, m_deferredSharcDelays, entry)) {
        const auto requested = static_cast<OrvennaCore::EffectType>(entry.second);
        // An effect that already has the requested type is not set again.
        if (entry.first->typeProperty.value() != requested)
            entry.first->typeProperty.set(requested, false, 0);
    }
}

void ConsoleLimitMonitor::replayDynamicEqualisers()
{
    OrvennaCore::IEqualiserBand *band = nullptr;
    while (takeFirst(m_deferredMutex, m_deferredDynamicEqualisers, band))
        band->dynamicsEnabledProperty.set(true, false, 0);
}

} // namespace Orvenna::Core
