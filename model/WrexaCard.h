#pragma once

#include <QObject>

namespace Orvenna::Core {

// The card seen in a card slot; its type changes when a card is inserted or removed.
class WrexaCard : public QObject
{
    Q_OBJECT
public:
    static constexpr int AmmCardType = 33;

    using QObject::QObject;

    virtual int cardType() const = 0;

signals:
    void connectedCardChanged();
};

} // namespace Orvenna::Core
