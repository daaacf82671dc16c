#pragma once

#include <QString>
#include <QtGlobal>

namespace OrvennaDatabase {

// One fader bank of the user interface (table UiBanks).
class IBankData
{
public:
    virtual ~IBankData() = default;

    virtual quint16 bankNumber() const = 0;
    virtual quint16 bankIndex() const = 0;
    virtual void setBankIndex(quint16 index) = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual bool masterBank() const = 0;
    virtual void setMasterBank(bool masterBank) = 0;
};

} // namespace OrvennaDatabase
