/*
 * Declares the console state behind IConsoleState, with one independent atomic per phase; reading
 * two of them gives no joint snapshot.
 */
#pragma once

#include "model/IConsoleState.h"

#include <atomic>

namespace OrvennaCore {

class ConsoleState : public IConsoleState
{
    Q_OBJECT
public:
    explicit ConsoleState(Orvenna::Core::IConsoleLimits *consoleLimits, QObject *parent = nullptr);

    bool initialDefaults() const override;
    bool sessionLoading() const override;
    bool snapshotLoading() const override;
    void setSessionLoading(bool loading) override;
    void applySessionDefaults() override;
    void beginSnapshotLoad() override;
    void endSnapshotLoad() override;
    Orvenna::Core::IConsoleLimits *consoleLimits() const override;

private:
    // Not owned and may be null, so users of consoleLimits() must check it.
    Orvenna::Core::IConsoleLimits *m_consoleLimits;
    // Goes to true once and never back.
    std::atomic<bool> m_defaultsApplied{false};
    std::atomic<bool> m_initialDefaults{false};
    std::atomic<bool> m_sessionLoading{false};
    std::atomic<bool> m_snapshotLoading{false};
};

} // namespace OrvennaCore
