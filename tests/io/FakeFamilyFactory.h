#pragma once

#include "cardslot/ISingleWrexaCardFactory.h"

#include <memory>

// The library's card factory of one family, making a recording card and keeping the listener it got.
template <typename Card, typename Listener, typename RecordingCardType>
class FakeFamilyFactory : public Tervane::Wrexa::ISingleWrexaCardFactory<Card, Listener>
{
public:
    explicit FakeFamilyFactory(std::shared_ptr<RecordingCardType> card) : card(std::move(card)) {}

    int cardType() const override { return card ? int(card->cardType()) : 0; }
    std::shared_ptr<Card> create(std::shared_ptr<Listener> newListener) override
    {
        listener = std::move(newListener);
        return card;
    }

    std::shared_ptr<RecordingCardType> card;
    std::shared_ptr<Listener> listener;
};
