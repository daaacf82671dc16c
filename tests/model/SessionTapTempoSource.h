#pragma once

#include "assembly/session/Session.h"
#include "database/tables/SqlSessionData.h"
#include "model/GlobalTapTempoControl.h"

#include <memory>

// A session over an unsaved session record, for effects that follow its tap tempo.
struct SessionTapTempoSource
{
    explicit SessionTapTempoSource(int tempo = 500, bool enabled = true)
    {
        session.setSessionData(record);
        session.setGlobalTapTempo(tempo);
        session.setGlobalTapTempoEnabled(enabled);
    }

    OrvennaCore::IGlobalTapTempoControl *control() const { return session.globalTapTempoControl(); }
    void changeTempo(int milliseconds) { session.setGlobalTapTempo(milliseconds); }

    std::shared_ptr<OrvennaDatabase::SqlSessionData> record =
        std::make_shared<OrvennaDatabase::SqlSessionData>(1, QStringLiteral("Show"));
    OrvennaCore::Session session{nullptr, nullptr, nullptr, {}, {},      {},      {},      {},     nullptr,
                                 nullptr, {},      {},      {}, nullptr, nullptr, nullptr, nullptr};
};

// The real control, counting the tempos handed to it (the session drops an unchanged one silently).
class CountingTapTempoControl : public OrvennaCore::GlobalTapTempoControl
{
public:
    using GlobalTapTempoControl::GlobalTapTempoControl;

    void setGlobalTapTempo(int milliseconds) override
    {
        ++setCalls;
        GlobalTapTempoControl::setGlobalTapTempo(milliseconds);
    }

    int setCalls = 0;
};
