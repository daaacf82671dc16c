/*
 * Declares a parser that keeps no state between calls: its one field is the shared logger that
 * refusals are written to, so parse() can be const.
 */
#pragma once

#include "cardslot/cards/IQuennetControlMessageParser.h"

#include <memory>

namespace Tervane::Wrexa {

class WrexaSlotLogger;

class QuennetControlMessageParser : public IQuennetControlMessageParser
{
public:
    explicit QuennetControlMessageParser(std::shared_ptr<WrexaSlotLogger> logger);

    QuennetControlMessage parse(const uint8_t *bytes, size_t size) const override;

private:
    QuennetControlMessage refuse(const char *reason) const;

    std::shared_ptr<WrexaSlotLogger> m_logger;
};

} // namespace Tervane::Wrexa
