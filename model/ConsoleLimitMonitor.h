/*
 * Keeps the books for four kinds of DSP resource, each with a list of current claimants and a
 * second list of claims put aside. Each kind has its own claim, release and replay method, while
 * the private templates hold the steps they can share. beginDeferral and endDeferral bracket the
 * time in which refused claims are put aside. The two sets of lists have separate mutexes.
 */
#pragma once

#include "model/IConsoleLimits.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Orvenna::Core {

class IConsoleSettings;

// Hands out the console's limited DSP resources. Claims refused while a recall
// runs are remembered and replayed when it ends.
class ConsoleLimitMonitor : public IConsoleLimits
{
    Q_OBJECT
public:
    explicit ConsoleLimitMonitor(std::shared_ptr<IConsoleSettings> settings, QObject *parent = nullptr);

    int freeCount(ConsoleLimitType type) const override;
    bool claimDynamicEqualiser(OrvennaCore::IEqualiserBand *band) override;
    bool claimSharcDelay(OrvennaCore::IEffect *effect, int requestedEffectType) override;
    bool claimValvix(OrvennaCore::IValvix *valvix) override;
    bool claimMultiBandDynamics(OrvennaCore::IMultiBandDynamics *dynamics) override;
    // A release also forgets a deferred claim of the object.
    void releaseDynamicEqualiser(OrvennaCore::IEqualiserBand *band) override;
    void releaseSharcDelay(OrvennaCore::IEffect *effect) override;
    void releaseValvix(OrvennaCore::IValvix *valvix) override;
    void releaseMultiBandDynamics(OrvennaCore::IMultiBandDynamics *dynamics) override;
    bool beginDeferral() override;
    void endDeferral() override;

private:
    // Three outcomes, because a bool could not tell a new claim from a repeated one.
    enum class Claim
    {
        Taken,
        AlreadyHeld,
        Refused,
    };

    int limit(ConsoleLimitType type) const;
    int dynamicEqualiserChannelCount() const;

    template <typename T> Claim claimIn(std::vector<T *> &claimants, T *object, ConsoleLimitType type);
    template <typename T> bool releaseFrom(std::vector<T *> &claimants, T *object);
    // Here T is the whole list entry, not the pointed-to class as in claimIn, because the SHARC
    // delay list stores pairs instead of plain pointers.
    template <typename T>
    bool answer(Claim claim, ConsoleLimitType type, std::vector<T> &deferred, const T &entry);

    void replayMultiBandDynamics();
    void replayValvix();
    void replaySharcDelays();
    void replayDynamicEqualisers();

    std::shared_ptr<IConsoleSettings> m_settings;

    // Raw pointers: being listed here does not keep a claimant alive.
    std::vector<OrvennaCore::IMultiBandDynamics *> m_multiBandClaimants;
    std::vector<OrvennaCore::IValvix *> m_valvixClaimants;
    std::vector<OrvennaCore::IEffect *> m_sharcDelayClaimants;
    std::vector<OrvennaCore::IEqualiserBand *> m_dynamicEqualiserClaimants;

    std::vector<OrvennaCore::IMultiBandDynamics *> m_deferredMultiBand;
    std::vector<OrvennaCore::IValvix *> m_deferredValvix;
    // The int carries the effect type that claimSharcDelay takes as its second argument, so a
    // replay can repeat the claim.
    std::vector<std::pair<OrvennaCore::IEffect *, int>> m_deferredSharcDelays;
    std::vector<OrvennaCore::IEqualiserBand *> m_deferredDynamicEqualisers;

    std::atomic<bool> m_deferring{false};
    // Never held together with m_deferredMutex.
    mutable std::mutex m_claimsMutex;
    // Moving an entry between the deferred and claimant lists takes two separate locks, one after
    // the other.
    std::mutex m_deferredMutex;
};

} // namespace Orvenna::Core
