/*
 * Answers slot queries from public fields and writes the noted calls, in order, to one string
 * list. An accepted startUpdate keeps its listener until finishUpdate hands it the result, so
 * finishUpdate needs an accepted update with a non-null listener before it.
 */
#pragma once

#include "cardslot/IWrexaCardUpdateListener.h"
#include "cardslot/IWrexaSlot.h"

#include <QStringList>

#include <memory>

// A library slot whose readiness and update answers the test sets; it notes the updates started.
class FakeWrexaSlot : public Tervane::Wrexa::IWrexaSlot
{
public:
    bool isReadyForUpdate() const override { return ready; }
    void disconnectCard() override { calls << QStringLiteral("disconnectCard"); }
    void restartCard() override {}
    void sendEcho(const uint8_t *, size_t) override {}
    void setHostEngineType(int type) override { calls << QStringLiteral("setHostEngineType %1").arg(type); }
    void requestHostEngineType() override { calls << QStringLiteral("requestHostEngineType"); }
    void suppressCardTimeout(bool) override {}
    bool isUpdateAvailable(int target) const override
    {
        // Target 0 reads the microcontroller flag; any other number reads the FPGA flag.
        return target == 0 ? microcontrollerNewer : fpgaNewer;
    }
    bool startUpdate(std::shared_ptr<Tervane::Wrexa::IWrexaCardUpdateListener> listener, int target) override
    {
        // Noted before the answer is decided, so a refused update appears in the list too, while
        // the stored listener stays as it was.
        calls << QStringLiteral("startUpdate %1").arg(target);
        if (!acceptsUpdates)
            return false;
        updateListener = std::move(listener);
        return true;
    }
    bool startUpdate(int target) override { return startUpdate(nullptr, target); }

    // Reports the end of the running update, as the library does from its processing.
    void finishUpdate(uint8_t target, bool success = true)
    {
        // The field is emptied before the callback, so a listener that starts another update from
        // updateFinished keeps its new registration.
        const auto listener = std::exchange(updateListener, nullptr);
        listener->updateFinished(target, 255, success);
    }

    bool ready = true;
    bool microcontrollerNewer = false;
    bool fpgaNewer = false;
    bool acceptsUpdates = true;
    std::shared_ptr<Tervane::Wrexa::IWrexaCardUpdateListener> updateListener;
    QStringList calls;
};
