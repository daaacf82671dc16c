#pragma once

#include <memory>

namespace Tervane::Wrexa {

// Handed to the host during a detection callback: create makes the family's card with the host's
// listener and installs it in the slot. Valid only during the callback.
template <typename ICard, typename IListener> class ISingleWrexaCardFactory
{
public:
    virtual ~ISingleWrexaCardFactory() = default;

    virtual int cardType() const = 0;
    virtual std::shared_ptr<ICard> create(std::shared_ptr<IListener> listener) = 0;
};

} // namespace Tervane::Wrexa
