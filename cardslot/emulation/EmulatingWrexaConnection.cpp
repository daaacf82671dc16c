#include "cardslot/emulation/EmulatingWrexaConnection.h"

#include "cardslot/WrexaFrameParser.h"
#include "cardslot/WrexaLogLine.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/emulation/WrexaCardBase.h"

#include <algorithm>
#include <cstring>

namespace Tervane::Wrexa::Emulation {

namespace {

constexpr uint8_t AutoBaud = 0x55;
constexpr uint8_t NotBootLoader = 0xAA;
// The acknowledgement that answers every write: type 50, device id 0, no data.
constexpr uint8_t AckFrame[] = {0x03, 0x32, 0x00, 0x35};

} // namespace

EmulatingWrexaConnection::EmulatingWrexaConnection(int slotNumber, int hostEngineType,
                                                   std::shared_ptr<IWrexaLogger> logger)
    : m_slotNumber(slotNumber), m_hostEngineType(hostEngineType), m_logger(std::move(logger))
{}

EmulatingWrexaConnection::~EmulatingWrexaConnection() = default;

void EmulatingWrexaConnection::clearReceiveBuffer()
{
    m_toHost.clear();
}

uint8_t EmulatingWrexaConnection::slotNumber() const
{
    return uint8_t(m_slotNumber);
}

int64_t EmulatingWrexaConnection::bytesAvailable() const
{
    return int64_t(m_toHost.size());
}

int64_t EmulatingWrexaConnection::read(uint8_t *buffer, int64_t max)
{
    const size_t count = std::min(m_toHost.size(), size_t(std::max<int64_t>(max, 0)));
    if (count == 0)
        return 0;
    std::memcpy(buffer, m_toHost.data(), count);
    m_toHost.erase(m_toHost.begin(), m_toHost.begin() + std::ptrdiff_t(count));
    return int64_t(count);
}

int64_t EmulatingWrexaConnection::write(const uint8_t *data, int64_t size)
{
    if (!m_card || size <= 0)
        return size;
    // The card keeps a reference of its own: a message it handles may not outlive it.
    const auto card = m_card;
    // The auto-baud pattern is answered as at first contact every time, so that a probe after a
    // reset finds the card again, and it is never taken for the start of a frame.
    const bool autoBaud = size == 2 && data[0] == AutoBaud && data[1] == AutoBaud;
    if (autoBaud || card->awaitingFirstContact()) {
        m_fromHost.insert(m_fromHost.end(), data, data + size);
        const auto found = std::find(m_fromHost.begin(), m_fromHost.end(), AutoBaud);
        m_fromHost.erase(m_fromHost.begin(), found);
        if (!m_fromHost.empty()) {
            m_toHost.push_back(NotBootLoader);
            m_fromHost.clear();
        }
        card->clearAwaitingFirstContact();
        card->reportStatus();
    } else {
        m_fromHost.insert(m_fromHost.end(), data, data + size);
    }
    parseWrexaFrames(m_fromHost, *this);
    m_toHost.insert(m_toHost.end(), std::begin(AckFrame), std::end(AckFrame));
    return size;
}

void EmulatingWrexaConnection::send(const WrexaMessage &message)
{
    const uint8_t *frame = message.frame();
    if (frame)
        m_toHost.insert(m_toHost.end(), frame, frame + message.size() + 1);
}

void EmulatingWrexaConnection::handleMessage(const WrexaMessage &message)
{
    if (m_card) {
        const auto card = m_card;
        card->handleMessage(message);
        return;
    }
    Orvenna::Core::WrexaLogLine(m_logger, 2, m_slotNumber)
        << "Emulating Wrexa connection received message but no card to handle it: " << int(message.type());
}

void EmulatingWrexaConnection::handleInvalidData(const std::vector<uint8_t> &bytes)
{
    Orvenna::Core::WrexaLogLine(m_logger, 2, m_slotNumber)
        << "Emulating Wrexa connection received bad data: " << bytes;
}

void EmulatingWrexaConnection::setCard(std::shared_ptr<WrexaCardBase> card)
{
    m_card = std::move(card);
    m_toHost.clear();
    m_fromHost.clear();
}

} // namespace Tervane::Wrexa::Emulation
