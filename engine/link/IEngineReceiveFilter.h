#pragma once

#include "engine/messages/EngineMessage.h"

#include <QString>

namespace Orvenna::Engine {

// Decides which received messages are passed on, and hears every error report.
class IEngineReceiveFilter
{
public:
    virtual ~IEngineReceiveFilter() = default;

    virtual bool accept(const EMS::EngineMessage &message) = 0;
    virtual void report(const EMS::EngineMessage &message, const QString &text, int totalErrors) = 0;
};

// Passes every message on and ignores the reports.
class DefaultEngineReceiveFilter : public IEngineReceiveFilter
{
public:
    bool accept(const EMS::EngineMessage &) override { return true; }
    void report(const EMS::EngineMessage &, const QString &, int) override {}
};

} // namespace Orvenna::Engine
