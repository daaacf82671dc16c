#pragma once

#include <QColor>
#include <QtGlobal>

namespace UserInterface {

class IGang;

// Gang membership of a wrapper whose core object can join a gang.
class AbstractGangable
{
public:
    virtual ~AbstractGangable() = default;

    virtual bool belongsToGang() const = 0;
    // Transparent without a gang or with an unknown colour name.
    virtual QColor gangColor() const = 0;
    // 0 without a gang.
    virtual quint64 gangId() const = 0;
    // A new object without a parent (QML owns it); null without a gang.
    virtual IGang *currentGang() const = 0;
    virtual bool assignToGang(IGang *gang) = 0;
    virtual bool removeFromGang() = 0;
};

} // namespace UserInterface
