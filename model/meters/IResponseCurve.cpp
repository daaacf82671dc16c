/*
 * Keeps the curve type; setting the same type again emits nothing.
 */
#include "model/meters/IResponseCurve.h"

namespace Common {

void IResponseCurve::setType(int type)
{
    if (type == m_type)
        return;
    m_type = type;
    emit typeChanged();
}

int IResponseCurve::type() const
{
    return m_type;
}

} // namespace Common
