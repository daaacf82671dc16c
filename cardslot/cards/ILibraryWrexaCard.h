#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tervane::Wrexa {

class WrexaMessage;

// What the slot uses of the card object in it.
class ILibraryWrexaCard
{
public:
    virtual ~ILibraryWrexaCard() = default;

    virtual uint32_t cardType() const = 0;
    virtual int32_t firmwareVersion() const = 0;
    virtual std::string fpgaDate() const = 0;
    virtual void requestCardStatus() = 0;
    // A Status reply reported this card's type again.
    virtual void updateStatus(int32_t firmwareVersion, const std::string &fpgaDate, uint32_t sampleRate) = 0;
    // Every message the slot does not consume itself.
    virtual void handleMessage(const WrexaMessage &message) = 0;
    // The data of a CardStatus reply whose device id equals the card type.
    virtual void handleCardStatus(const uint8_t *data, size_t size) = 0;
    // Every processing pass while the card exists.
    virtual void process() = 0;
};

// A card object that stands in for the card until its initialisation completes.
class IInitializingLibraryWrexaCard : public ILibraryWrexaCard
{
public:
    virtual int initialisedCardType() const = 0;
    virtual void complete() = 0;
};

} // namespace Tervane::Wrexa
