#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace OrvennaDatabase {

class IBankData;

// The stored fader banks.
class IUiBankRepository
{
public:
    virtual ~IUiBankRepository() = default;

    virtual std::weak_ptr<IBankData> createBank(quint16 bankIndex, quint16 bankNumber, const QString &name,
                                                bool masterBank) = 0;
    // The master bank first, then by bank index, then the banks created since.
    virtual std::vector<std::weak_ptr<IBankData>> banks() = 0;
    // Nothing happens for an unknown bank number.
    virtual void removeBank(int bankNumber) = 0;
};

} // namespace OrvennaDatabase
