/*
 * Keeps a tempo and an enabled flag in public fields and signals each tempo set through a method,
 * even an unchanged one.
 */
#pragma once

#include "model/IGlobalTapTempoControl.h"

// The session's tap tempo without a session: stores what it is given.
class FakeTapTempoControl : public OrvennaCore::IGlobalTapTempoControl
{
public:
    int tempo = 500;
    bool enabled = true;
    int setCalls = 0;

    int globalTapTempo() const override { return tempo; }
    void setGlobalTapTempo(int milliseconds) override
    {
        ++setCalls;
        tempo = milliseconds;
        emit globalTapTempoChanged();
    }
    bool isEnabled() const override { return enabled; }
    void setEnabled(bool value) override { enabled = value; }

    // Signals like setGlobalTapTempo but leaves setCalls alone, so a change made by the test isn't
    // counted.
    void changeTempo(int milliseconds)
    {
        tempo = milliseconds;
        emit globalTapTempoChanged();
    }
};
