#pragma once

#include <QObject>

namespace Common {

// Converts between a control's step scale and dB.
class IResponseCurve : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
public:
    using QObject::QObject;

    virtual float conversion(float value) = 0;
    virtual float reverseConversion(float value) = 0;
    virtual void setType(int type);
    virtual int type() const;

signals:
    void typeChanged();

private:
    int m_type = 0;
};

} // namespace Common
