#pragma once

#include <cstdint>

namespace Tervane::Wrexa {

enum class UpdaterErrorReason : int
{
    NoUpdateFile = 0,
    TooManyRetries = 1,
    CardError = 2,
    Timeout = 3,
};

// How an updater reports to its slot. The slot may destroy the updater inside onCardReady and
// onUpdateAborted; the updater touches nothing of its own after calling either.
class IWrexaCardUpdaterListener
{
public:
    virtual ~IWrexaCardUpdaterListener() = default;

    // The card's application runs: the link goes back to the slot.
    virtual void onCardReady() = 0;
    // The update cannot finish: the card is restarted and the slot treats itself as empty.
    virtual void onUpdateAborted() = 0;
    virtual void onUpdateStarted() = 0;
    virtual void onUpdateFinished(bool success) = 0;
    virtual void onUpdateProgress(uint8_t percent) = 0;
    virtual void onUpdateError(UpdaterErrorReason reason) = 0;
};

} // namespace Tervane::Wrexa
