#pragma once

#include <QColor>
#include <QObject>

namespace UserInterface {

// A gang as QML sees it, obtained from one of its members.
class IGang : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // 0 once the core gang is gone.
    Q_INVOKABLE virtual qulonglong id() const = 0;
    Q_INVOKABLE virtual QColor gangColor() const = 0;
    Q_INVOKABLE virtual bool add(QObject *item) = 0;
    Q_INVOKABLE virtual bool remove(QObject *item) = 0;
    Q_INVOKABLE virtual bool contains(QObject *item) const = 0;
    virtual bool isSameGang(const IGang *other) const = 0;
};

} // namespace UserInterface
