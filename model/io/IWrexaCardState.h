#pragma once

#include <QObject>

namespace Orvenna::Core {

// The observable state of the card in a card slot; its type is 0 while the slot is empty.
class IWrexaCardState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int cardType() const = 0;

signals:
    void connectedCardChanged();
};

} // namespace Orvenna::Core
