/*
 * Gives card tests a complete slot without hardware and turns traffic and callbacks into text that
 * is easy to compare. CardHarness wires a scripted connection, loggers and a real message queue
 * together, and sent() returns what the card wrote. CallRecorder does the same for listener calls,
 * and FamilyListenerRecorder combines it with the callbacks that the card families share.
 */
#pragma once

// A card's surroundings in one slot (clock, far end, queue, logger, settings) and recording listeners.

#include "tests/cardslot/WrexaTestDoubles.h"

#include "cardslot/DefaultWrexaMessageQueue.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/WrexaSlotLogger.h"
#include "cardslot/cards/IWrexaCardListener.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace WrexaTest {

inline std::string hex(const uint8_t *data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        // Four characters hold the longest piece: a space, two digits and the terminating zero.
        // The bytes 3 and 30 give "03 1E".
        char digits[4];
        std::snprintf(digits, sizeof digits, i == 0 ? "%02X" : " %02X", data[i]);
        text += digits;
    }
    return text;
}

inline std::string hex(const Bytes &bytes)
{
    return hex(bytes.data(), bytes.size());
}

// A received link message built from its data bytes.
inline Tervane::Wrexa::WrexaMessage cardMessage(int type, uint8_t deviceId, const Bytes &data = {})
{
    // The data pointer of an empty vector may be null, so an empty message is built from an empty
    // list instead.
    if (data.empty())
        return Tervane::Wrexa::WrexaMessage(Tervane::Wrexa::WrexaMessageType(type), deviceId, {});
    return Tervane::Wrexa::WrexaMessage(Tervane::Wrexa::WrexaMessageType(type), deviceId, data.data(),
                                        data.size());
}

class CardHarness
{
public:
    CardHarness() { logger->lowestEnabledLevel = 1; }

    // The frames the card queued since the last call, each as hex text with its checksum.
    std::vector<std::string> sent()
    {
        // The flush moves queued messages to the connection. The acknowledgement then empties the
        // queue's window, so bytes from this call do not hold back the next one.
        queue->flush();
        queue->acknowledge();
        std::vector<std::string> frames;
        const Bytes bytes = connection->takeWrites();
        // The first byte of a frame counts the bytes after it, so the step is that count plus one:
        // "03 1E 00 21" takes four bytes. The min() below keeps a cut-off last frame within the
        // buffer.
        for (size_t at = 0; at < bytes.size(); at += size_t(bytes[at]) + 1)
            frames.push_back(hex(bytes.data() + at, std::min(bytes.size() - at, size_t(bytes[at]) + 1)));
        return frames;
    }

    FakeClock clock;
    // Members are initialised in declaration order. The connection and logger must stand above the
    // slot logger and queue, which take them in their initialisers.
    std::shared_ptr<ScriptedConnection> connection = std::make_shared<ScriptedConnection>(1);
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<Tervane::Wrexa::WrexaSlotLogger> slotLogger =
        std::make_shared<Tervane::Wrexa::WrexaSlotLogger>(1, logger);
    std::shared_ptr<Tervane::Wrexa::DefaultWrexaMessageQueue> queue =
        std::make_shared<Tervane::Wrexa::DefaultWrexaMessageQueue>(connection, slotLogger);
    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
};

// Each call as "name arg arg ...".
class CallRecorder
{
public:
    template <typename... Args> void record(const std::string &name, const Args &...args)
    {
        std::ostringstream line;
        line << name;
        ((line << ' ' << printable(args)), ...);
        calls.push_back(line.str());
    }

    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }

    std::vector<std::string> calls;

private:
    template <typename T> static auto printable(const T &value)
    {
        // A stream prints 8-bit integers as characters, so they are widened to int: port 7 becomes
        // "7". A bool prints as 0 or 1.
        if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int8_t>)
            return int(value);
        else
            return value;
    }
};

// IListener must declare these five callbacks as virtual with the same signatures, or the
// overrides do not compile. Callbacks particular to one family are added in a derived class.
template <typename IListener> class FamilyListenerRecorder : public IListener, public CallRecorder
{
public:
    void portInputSamplerateChanged(uint8_t port, uint32_t rate) override
    {
        record("portInputSamplerateChanged", port, rate);
    }
    void inputSamplerateWarning(uint8_t port, uint32_t rate) override
    {
        record("inputSamplerateWarning", port, rate);
    }
    void syncSourceChanged(uint8_t source, bool automatic) override
    {
        record("syncSourceChanged", source, automatic);
    }
    void portLockedToFrameChanged(uint8_t port, bool locked) override
    {
        record("portLockedToFrameChanged", port, locked);
    }
    void backplaneRateChanged(uint8_t rate) override { record("backplaneRateChanged", rate); }
};

} // namespace WrexaTest
