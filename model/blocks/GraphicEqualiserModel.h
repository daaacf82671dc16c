/*
 * Declares an addressable list of graphic equalisers whose lifetime is managed elsewhere.
 */
#pragma once

#include "model/blocks/IGraphicEqualiserModel.h"

#include <QPointer>
#include <QVector>

namespace OrvennaCore {

class GraphicEqualiserModel : public IGraphicEqualiserModel
{
    Q_OBJECT
public:
    // The equalisers are not owned.
    GraphicEqualiserModel(const QString &address, const QVector<IGraphicEqualiser *> &equalisers,
                          QObject *parent = nullptr);

    QString address() const override;
    IGraphicEqualiser *equaliserAt(int index) const override;
    int equaliserCount() const override;

private:
    const QString m_address;
    // Filled in the constructor; an entry turns null when its equaliser is destroyed, so callers
    // of equaliserAt must check the result.
    QVector<QPointer<IGraphicEqualiser>> m_equalisers;
};

} // namespace OrvennaCore
