#pragma once

#include <QString>
#include <QtGlobal>

namespace OrvennaCore {

// One stored gang: the row of table "Gang". Never changed once made.
class IGangData
{
public:
    static constexpr int GraphicEqualiserGangType = 0;
    static constexpr int ChannelGangType = 1;

    virtual ~IGangData() = default;
    virtual quint64 id() const = 0;
    virtual QString color() const = 0;
    // 0 graphic-equaliser gang, 1 channel gang.
    virtual int gangType() const = 0;
};

} // namespace OrvennaCore
