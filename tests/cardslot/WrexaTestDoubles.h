/*
 * Supplies in-memory replacements for the connection, firmware file, logger and settings
 * interfaces, with byte-building helpers and a clock that tests move by hand. What the library
 * writes collects in ScriptedConnection until takeWrites drains it, while bytes passed to reply
 * wait in toHost until the library reads them. RecordingSettings turns its stored images into
 * fresh MemoryFirmwareFile objects on request. The logger, connection and settings keep their
 * records and answers in public fields, so a test can set them before a call and check or clear
 * them after it.
 */
#pragma once

// Recording stand-ins for the host faces of the card-slot library, and a fake clock.

#include "cardslot/IWrexaConnection.h"
#include "cardslot/IWrexaFirmwareFile.h"
#include "cardslot/IWrexaLogger.h"
#include "cardslot/IWrexaSettings.h"
#include "cardslot/WrexaClock.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace WrexaTest {

using Bytes = std::vector<uint8_t>;

// "03 1E 00 21" as bytes.
inline Bytes bytes(const std::string &hex)
{
    Bytes result;
    std::istringstream stream(hex);
    std::string item;
    // Tokens are split at whitespace and read in base 16. A token that does not start as a hex
    // number makes std::stoul throw, and a value above FF keeps only its low eight bits, so 1FF
    // becomes FF.
    while (stream >> item)
        result.push_back(uint8_t(std::stoul(item, nullptr, 16)));
    return result;
}

inline Bytes bytesOf(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

inline Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes result;
    for (const Bytes &part : parts)
        result.insert(result.end(), part.begin(), part.end());
    return result;
}

// Installs a steady clock that only moves when told, starting far above zero.
class FakeClock
{
public:
    // 2^50 nanoseconds is about 13 days, which leaves room to subtract long intervals from the
    // current time without going below zero.
    static constexpr int64_t Start = int64_t(1) << 50;

    FakeClock()
    {
        // The source captures this object's address, so the clock must stay where it was built;
        // the deleted copy operations, which also rule out moves, ensure that.
        Tervane::Wrexa::setMonotonicClockSource([this] { return m_now; });
    }
    // An empty source replaces the lambda, which would otherwise keep pointing at a destroyed
    // clock.
    ~FakeClock() { Tervane::Wrexa::setMonotonicClockSource({}); }
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

    // Moving the time runs nothing by itself; code that waits on the clock has to be called again
    // afterwards to notice the change.
    void advanceMs(int64_t milliseconds)
    {
        m_now += milliseconds * Tervane::Wrexa::NanosecondsPerMillisecond;
    }
    int64_t now() const { return m_now; }

private:
    int64_t m_now = Start;
};

struct LogEntry
{
    int level;
    uint8_t slotNumber;
    std::string text;
};

class RecordingLogger : public Tervane::Wrexa::IWrexaLogger
{
public:
    bool isEnabled(int level) const override
    {
        // Refused queries are counted too. The counter is mutable because the interface makes this
        // method const.
        ++enabledQueries;
        return level >= lowestEnabledLevel;
    }
    // Stores the line without comparing its level to lowestEnabledLevel, so an entry below that
    // level shows that the caller logged without heeding isEnabled.
    void log(int level, uint8_t slotNumber, const std::string &text) override
    {
        entries.push_back({level, slotNumber, text});
    }

    // Lines whose text starts with prefix.
    int count(const std::string &prefix) const
    {
        // rfind with position 0 can match only at the start of the text, which makes it a prefix
        // test. An empty prefix counts every entry.
        return int(std::count_if(entries.begin(), entries.end(),
                                 [&](const LogEntry &entry) { return entry.text.rfind(prefix, 0) == 0; }));
    }
    bool contains(const std::string &text) const
    {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const LogEntry &entry) { return entry.text == text; });
    }
    // Gives the level of the first entry whose whole text matches, or -1 when there is none; a
    // later duplicate at another level goes unnoticed.
    int levelOf(const std::string &text) const
    {
        for (const LogEntry &entry : entries) {
            if (entry.text == text)
                return entry.level;
        }
        return -1;
    }

    int lowestEnabledLevel = 0;
    mutable int enabledQueries = 0;
    std::vector<LogEntry> entries;
};

// A far end that records every write and hands out the bytes it is given to reply with.
class ScriptedConnection : public Tervane::Wrexa::IWrexaConnection
{
public:
    explicit ScriptedConnection(uint8_t slot = 1) : m_slot(slot) {}

    // Drops replies that were queued earlier, so a test must call reply after the library has
    // cleared the buffer, not before.
    void clearReceiveBuffer() override
    {
        ++receiveBufferClears;
        toHost.clear();
    }
    uint8_t slotNumber() const override { return m_slot; }
    int64_t bytesAvailable() const override { return int64_t(toHost.size()); }
    int64_t read(uint8_t *buffer, int64_t max) override
    {
        // Takes bytes from the front and leaves the rest for the next call: with five queued and a
        // max of 3, successive reads return 3, 2 and 0. A negative max would turn into a huge
        // size_t, so callers must pass zero or more.
        const size_t count = std::min(size_t(max), toHost.size());
        std::copy(toHost.begin(), toHost.begin() + std::ptrdiff_t(count), buffer);
        toHost.erase(toHost.begin(), toHost.begin() + std::ptrdiff_t(count));
        return int64_t(count);
    }
    // Keeps each call as its own entry, so tests can see how the output was split. The full size
    // is reported as accepted, which means partial writes are not simulated.
    int64_t write(const uint8_t *data, int64_t size) override
    {
        writes.emplace_back(data, data + size);
        return size;
    }

    void reply(const Bytes &replyBytes) { toHost.insert(toHost.end(), replyBytes.begin(), replyBytes.end()); }
    // Joins the recorded writes in order and forgets them, so the next call returns only what was
    // written since.
    Bytes takeWrites()
    {
        Bytes all;
        for (const Bytes &write : writes)
            all.insert(all.end(), write.begin(), write.end());
        writes.clear();
        return all;
    }

    std::vector<Bytes> writes;
    Bytes toHost;
    int receiveBufferClears = 0;

private:
    uint8_t m_slot;
};

class MemoryFirmwareFile : public Tervane::Wrexa::IWrexaFirmwareFile
{
public:
    explicit MemoryFirmwareFile(Bytes image, int version = 1, std::string versionText = {})
        : m_image(std::move(image)), m_version(version), m_versionText(std::move(versionText))
    {}

    int firmwareVersion() const override { return m_version; }
    std::string versionText() const override { return m_versionText; }
    int64_t size() const override { return int64_t(m_image.size()); }
    int64_t position() const override { return int64_t(m_position); }
    bool atEnd() const override { return m_position >= m_image.size(); }
    int64_t read(char *buffer, int64_t max) override
    {
        // The count is capped at what remains, so m_position cannot pass the end and the
        // subtraction cannot wrap. A 40-byte image read with a max of 32 yields 32, 8 and then 0.
        const size_t count = std::min(size_t(max), m_image.size() - m_position);
        std::memcpy(buffer, m_image.data() + m_position, count);
        m_position += count;
        return int64_t(count);
    }

private:
    Bytes m_image;
    size_t m_position = 0;
    int m_version;
    std::string m_versionText;
};

// The program's answers, with firmware images kept per (card type, target).
class RecordingSettings : public Tervane::Wrexa::IWrexaSettings
{
public:
    bool acceptsPortSamplerate(const Tervane::Wrexa::WrexaMessage &) const override { return acceptRates; }
    uint8_t resendLimit() const override { return 5; }
    int reservedValue() const override { return 0; }
    bool rackFirmwareExists(int rackFirmwareType) const override
    {
        return rackImages.count(rackFirmwareType) > 0;
    }
    bool firmwareExists(int cardType, int target) const override
    {
        return images.count({cardType, target}) > 0;
    }
    bool automaticRackUpdate() const override { return autoRackUpdate; }
    bool forceAutoSrc() const override { return forceSrc; }
    bool resendMadiTransmitModes() const override { return resendModes; }
    bool enforceMadiTransmitMode() const override { return enforceMode; }
    std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> optocoreFirmwareFile(bool) const override
    {
        return {};
    }
    std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> rackFirmwareFile(int rackFirmwareType) const override
    {
        auto found = rackImages.find(rackFirmwareType);
        if (found == rackImages.end())
            return {};
        // No version text is passed on here, so versionText() of a rack file is empty even if the
        // stored image has one.
        return std::make_shared<MemoryFirmwareFile>(found->second.image, found->second.version);
    }
    std::shared_ptr<Tervane::Wrexa::IWrexaFirmwareFile> firmwareFile(int cardType, int target) const override
    {
        auto found = images.find({cardType, target});
        if (found == images.end())
            return {};
        // Only successful lookups count; a missing image returns null above without touching the
        // counter.
        ++firmwareFilesOpened;
        // Each call copies the image into a new file, so every open starts at position 0 and
        // reading cannot disturb the stored bytes.
        return std::make_shared<MemoryFirmwareFile>(found->second.image, found->second.version,
                                                    found->second.versionText);
    }

    struct Image
    {
        // With every argument defaulted, the map's operator[] can create an entry before a test
        // assigns to it.
        Image(Bytes bytes = {}, int imageVersion = 1, std::string text = {})
            : image(std::move(bytes)), version(imageVersion), versionText(std::move(text))
        {}

        Bytes image;
        int version;
        std::string versionText;
    };

    bool acceptRates = true;
    bool autoRackUpdate = true;
    bool forceSrc = true;
    bool resendModes = true;
    bool enforceMode = false;
    std::map<std::pair<int, int>, Image> images;
    std::map<int, Image> rackImages;
    mutable int firmwareFilesOpened = 0;
};

} // namespace WrexaTest
