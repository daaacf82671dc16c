/*
 * Gives indexed access to a fixed list of equalisers that it watches through QPointers but does
 * not own.
 */
#include "model/blocks/GraphicEqualiserModel.h"

#include "model/blocks/IGraphicEqualiser.h"

namespace OrvennaCore {

GraphicEqualiserModel::GraphicEqualiserModel(const QString &address,
                                             const QVector<IGraphicEqualiser *> &equalisers, QObject *parent)
    : IGraphicEqualiserModel(parent), m_address(address)
{
    m_equalisers.reserve(equalisers.size());
    for (const auto equaliser : equalisers)
        m_equalisers.append(equaliser);
}

QString GraphicEqualiserModel::address() const
{
    return m_address;
}

IGraphicEqualiser *GraphicEqualiserModel::equaliserAt(int index) const
{
    // Null comes back for an index outside the list and also for an equaliser that has been
    // destroyed.
    if (index < 0 || index >= m_equalisers.size())
        return nullptr;
    return m_equalisers.at(index).data();
}

int GraphicEqualiserModel::equaliserCount() const
{
    // Destroyed equalisers still count, as their slots remain and the indexes of the others do not
    // move.
    return m_equalisers.size();
}

} // namespace OrvennaCore
