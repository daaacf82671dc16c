#pragma once

#include <QObject>

#include <memory>

namespace OrvennaCore {

class ICard;

// A device of a port: it holds cards, ordered by card number.
class IIODevice : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual quint16 number() const = 0;
    virtual int deviceType() const = 0;
    virtual int portDeviceType() const = 0;
    virtual int portNumber() const = 0;
    virtual bool isEmpty() const = 0;
    virtual int cardCount() const = 0;
    // Empty when the index is out of range.
    virtual std::weak_ptr<ICard> card(int index) const = 0;
    virtual std::weak_ptr<ICard> cardByNumber(quint16 number) const = 0;
    virtual void unrouteAll() = 0;

signals:
    void cardCountChanged();
};

} // namespace OrvennaCore
