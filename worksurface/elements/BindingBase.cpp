/*
 * Decides when a binding looks up its element again: a new connection, a surface change, or a new
 * active, section or index value leads to updateIfCompleted, which calls the subclass's
 * updateBinding. These calls are held back until componentComplete, so properties set while QML
 * builds the object lead to one lookup, not several.
 */
#include "elements/BindingBase.h"

void BindingBase::setConnection(SurfaceConnection *connection)
{
    // The old link goes first, or a replaced connection would still trigger updates here.
    QObject::disconnect(m_surfaceLink);
    m_connection = connection;
    if (!connection)
        return;
    m_surfaceLink =
        connect(connection, &SurfaceConnection::surfaceChanged, this, &BindingBase::surfaceChanged);
    updateIfCompleted();
}

void BindingBase::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    updateIfCompleted();
}

void BindingBase::setSectionIndex(int sectionIndex)
{
    if (sectionIndex == m_sectionIndex || sectionIndex < 0 || sectionIndex > 255)
        return;
    m_sectionIndex = sectionIndex;
    emit sectionIndexChanged();
    updateIfCompleted();
}

void BindingBase::setIndex(int index)
{
    if (index == m_index || index < 0 || index > 255)
        return;
    m_index = index;
    emit indexChanged();
    updateIfCompleted();
}

void BindingBase::componentComplete()
{
    m_completed = true;
    updateBinding();
}

void BindingBase::surfaceChanged()
{
    updateIfCompleted();
}

void BindingBase::updateIfCompleted()
{
    if (m_completed)
        updateBinding();
}

void BindingBase::releaseOnDestruction()
{
    setActive(false);
    QObject::disconnect(m_surfaceLink);
}
