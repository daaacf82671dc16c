/*
 * Gives short names to the single-card factory type of each card family by pairing the family's
 * card interface with its listener interface. IWrexaSlotListener uses these names as parameter
 * types of its detection callbacks, so a host learns the family from the callback and can only
 * pass that family's listener to the factory.
 */
#pragma once

#include "cardslot/ISingleWrexaCardFactory.h"

namespace Tervane::Wrexa {

// Declaring the classes is sufficient, as an alias does not instantiate the template. Code that
// calls methods of a card or implements a listener must include the full interface.
class IGenericWrexaCard;
class IGenericWrexaCardListener;
class IWrexaTarnakCard;
class IWrexaTarnakCardListener;
class IWrexaAesCard;
class IWrexaAesCardListener;
class IWrexaAmmCard;
class IWrexaAmmCardListener;
class IWrexaAvbCard;
class IWrexaAvbCardListener;
class IWrexaDante6496Card;
class IWrexaDante6496CardListener;
class IWrexaPellionCard;
class IWrexaPellionCardListener;
class IWrexaMadiCard;
class IWrexaMadiCardListener;
class IWrexaMicCard;
class IWrexaMicCardListener;
class IWrexaOptocoreCard;
class IWrexaOptocoreCardListener;
class IWrexaKlangCard;
class IWrexaKlangCardListener;

// The family factories of the eleven card families.
using GenericWrexaCardFactory = ISingleWrexaCardFactory<IGenericWrexaCard, IGenericWrexaCardListener>;
using TarnakWrexaCardFactory = ISingleWrexaCardFactory<IWrexaTarnakCard, IWrexaTarnakCardListener>;
using AesWrexaCardFactory = ISingleWrexaCardFactory<IWrexaAesCard, IWrexaAesCardListener>;
using AmmWrexaCardFactory = ISingleWrexaCardFactory<IWrexaAmmCard, IWrexaAmmCardListener>;
using AvbWrexaCardFactory = ISingleWrexaCardFactory<IWrexaAvbCard, IWrexaAvbCardListener>;
using Dante6496WrexaCardFactory = ISingleWrexaCardFactory<IWrexaDante6496Card, IWrexaDante6496CardListener>;
using PellionWrexaCardFactory = ISingleWrexaCardFactory<IWrexaPellionCard, IWrexaPellionCardListener>;
using MadiWrexaCardFactory = ISingleWrexaCardFactory<IWrexaMadiCard, IWrexaMadiCardListener>;
using MicWrexaCardFactory = ISingleWrexaCardFactory<IWrexaMicCard, IWrexaMicCardListener>;
using OptocoreWrexaCardFactory = ISingleWrexaCardFactory<IWrexaOptocoreCard, IWrexaOptocoreCardListener>;
using KlangWrexaCardFactory = ISingleWrexaCardFactory<IWrexaKlangCard, IWrexaKlangCardListener>;

} // namespace Tervane::Wrexa
