#pragma once

#include <QObject>

namespace UserInterface {

// Enum holder of the card types ("CardType" in QML); Empty and InvalidCardType mark rack positions
// without a card.
class CardTypeClass
{
    Q_GADGET

public:
    enum CardType
    {
        None = 0,
        OscilatorCard = 1,
        AnalogInCard = 2,
        AnalogOutCard = 3,
        IOCard = 4,
        HeadphoneCard = 5,
        InternalCard = 6,
        AesInCard = 7,
        AesOutCard = 8,
        AesCard = 9,
        Aes42Card = 10,
        OmblerMadi = 11,
        AviomAnetCard = 12,
        AdatCard = 13,
        HdSdiCard = 14,
        DanteCard = 15,
        Empty = 1000,
        InvalidCardType = 1001,
    };
    Q_ENUM(CardType)
};

} // namespace UserInterface
